#pragma once

#include <QByteArray>

namespace brevix {

// Compresses data into one standard gzip member (RFC 1952) on several threads, so saving a large
// project takes a fraction of one compressor's time. The data is cut into consecutive parts:
// every part but the last is packed by zlib with the previous part's last 32 KB as its dictionary
// and ends on a byte boundary with a sync flush; the last part, which ends the stream, is packed by
// libdeflate, the faster of the two, and so gets a larger share. Every gzip reader, including
// readers that stop after the first member, reads the result. threads <= 0 takes the processors
// this process may run on; small inputs use one. An empty result means memory could not be had.
QByteArray gzipDeflateParallel(const QByteArray &data, int level = 6, int threads = 0);

} // namespace brevix
