#pragma once
// The 256-byte record of the diagram file, decoded: the fields as TBlok's,
// pos and yesBranch as its node's, each at the place its row in
// blockfields.h gives. The same structure is the insertion request handed to
// createBlock, where `node` is the anchor's chain node and Left holds the new
// block's centre x. `node` is never stored in a file.
#include "nestnode.h"
#include "oblici.h"

#include <array>
#include <cstdint>
#include <string>

namespace tok {

struct BlockRecord {
    oblici oblik = oblici::prav;
    NestNode *node = nullptr;
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::int64_t hy = 0;
    std::int64_t brred = 0;
    std::array<std::string, 6> lines; // UTF-8
    std::array<bool, 6> wrapped{};    // as TBlok::wrapped
    std::int64_t gde = 0;
    std::int64_t cgde = 0;
    std::int64_t chy = 0;
    std::int64_t pos = 0;
    std::int64_t pomak = 0;
    bool yesBranch = false;
    bool endp = false;
};

constexpr int recordSize = 256;
constexpr int lineSlotOffset = 32;
constexpr int lineSlotSize = 33;
constexpr int maxStoredLineLength = 32;

} // namespace tok
