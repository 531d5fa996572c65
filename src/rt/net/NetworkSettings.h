#pragma once
// Settings of the network services.
#include <cstddef>
#include <string>

namespace rt {

// How long one URL load may take, from its start on the wire to the last byte (default 30 s).
void setURLLoadTimeout(long milliseconds);
long urlLoadTimeout();

// The largest reply body a URL load keeps, counted after decompression (default 16 MiB);
// a larger reply fails the load with its ioError.
void setURLReplyLimit(std::size_t bytes);
std::size_t urlReplyLimit();

// The base address of a maker's server: the --server override when one is set
// (rt::runtimeOptions().serverUrl), else the built-in default given. Every client of the
// maker's servers builds its addresses from this.
std::string makerServerBase(const std::string& defaultBase);

}  // namespace rt
