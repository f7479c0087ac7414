#pragma once

namespace brevix {

// The two modem control lines the driver sets on an open port. The driver reaches them through
// this seam so that a test on a pseudo-terminal, which has no modem lines, can see every change
// the driver asked for.
class ModemLines
{
public:
    virtual ~ModemLines() = default;
    virtual void setDtr(bool on) = 0;
    virtual void setRts(bool on) = 0;
};

} // namespace brevix
