#pragma once

#include "core/simulator/downloadimage.h"
#include "core/simulator/registermemory.h"

namespace brevix::sim {

// The link 1 protocol of the families "Modbus RTU Slave" and "Modbus RTU Slave (extended
// address)": the build writes both as 9, so the image does not say which one it was.
constexpr int kModbusSlaveProtocol = 9;

bool isModbusSlaveImage(const DownloadImage &image);

// The bit layout of the image's panel. For the slave protocol the pages tell the two families
// apart: the extended family's lists put the discrete inputs 1x at bit device 1 and the
// register bits 4x.bit at 2, the plain family has 4x.bit at 1. An input register (word
// device 1) or a bit element on bit device 2 means the extended family; otherwise the plain
// one.
BitLayout bitLayoutOf(const DownloadImage &image);

} // namespace brevix::sim
