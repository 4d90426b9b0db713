#include "engine/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace jorvel {

namespace {

// More cells than this per box, or boxes per cell, and the tree serves better.
constexpr std::size_t kCellsPerBox = 32;
constexpr std::size_t kMinCells = 4096;
constexpr std::size_t kReferencesPerBox = 8;
constexpr std::uint32_t kMaxPerCell = 64;
// Room every cell keeps for boxes moving in: a player block and its touch target move together.
constexpr std::uint32_t kSpareRoom = 2;
// Boxes waiting outside the cells are tested by every query; beyond this many a Build pays.
constexpr std::size_t kMaxLoose = 8;
// Layouts that do not settle within this many attempts (spans near the float range) are refused.
constexpr int kLayoutAttempts = 64;

}  // namespace

bool BoxGrid::Build(std::span<const Bounds> boxes) {
    dims_[0] = dims_[1] = dims_[2] = 0;
    if (boxes.empty() || !Layout(boxes)) return false;
    return Fill(boxes);
}

bool BoxGrid::Move(int box, const Bounds& bounds) {
    if (dims_[0] == 0 || box < 0 || box >= static_cast<int>(boxes_.size())) return false;
    boxes_[box] = bounds;
    Range range;
    bool inside = InsideExtent(bounds);
    if (inside) CellRange(bounds, range.data(), range.data() + 3);
    bool loose = looseSlot_[box] >= 0;
    if (!loose && inside && range == ranges_[box]) return true;
    if (!loose) LeaveCells(box);
    if (inside && EnterCells(box, range)) {
        if (loose) {
            int slot = looseSlot_[box];
            loose_[slot] = loose_.back();
            looseSlot_[loose_[slot]] = slot;
            loose_.pop_back();
            looseSlot_[box] = -1;
        }
        return true;
    }
    if (!loose) MakeLoose(box);
    return loose_.size() <= kMaxLoose;
}

bool BoxGrid::InsideExtent(const Bounds& b) const {
    return b.min.x >= extent_.min.x && b.min.y >= extent_.min.y && b.min.z >= extent_.min.z &&
           b.max.x <= extent_.max.x && b.max.y <= extent_.max.y && b.max.z <= extent_.max.z;
}

bool BoxGrid::EnterCells(int box, const Range& range) {
    bool room = true;
    ForEachCell(range, [&](int c) { room = room && cellStart_[c] + cellCount_[c] < cellStart_[c + 1]; });
    if (!room) return false;
    ForEachCell(range, [&](int c) { items_[cellStart_[c] + cellCount_[c]++] = static_cast<std::uint32_t>(box); });
    ranges_[box] = range;
    return true;
}

void BoxGrid::LeaveCells(int box) {
    ForEachCell(ranges_[box], [&](int c) {
        std::uint32_t first = cellStart_[c], last = first + cellCount_[c] - 1;
        for (std::uint32_t i = first; i <= last; ++i)
            if (items_[i] == static_cast<std::uint32_t>(box)) {
                items_[i] = items_[last];
                --cellCount_[c];
                return;
            }
    });
}

void BoxGrid::MakeLoose(int box) {
    looseSlot_[box] = static_cast<int>(loose_.size());
    loose_.push_back(box);
}

bool BoxGrid::Layout(std::span<const Bounds> boxes) {
    Bounds all = boxes.front();
    for (const Bounds& b : boxes) {
        all.min = Vector3::Min(all.min, b.min);
        all.max = Vector3::Max(all.max, b.max);
    }
    for (int a = 0; a < 3; ++a)
        if (!std::isfinite(all.max[a] - all.min[a])) return false;
    // Cells of whole units, about as large as a typical box, with their boundaries halfway between
    // multiples of the cell size: a block centred on a lattice point then fills exactly one cell.
    std::vector<float> sizes(boxes.size());
    Vector3 median;
    for (int a = 0; a < 3; ++a) {
        for (std::size_t i = 0; i < boxes.size(); ++i) sizes[i] = boxes[i].max[a] - boxes[i].min[a];
        auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        median[a] = *middle;
    }
    std::size_t limit = std::max(kMinCells, kCellsPerBox * boxes.size());
    float scale = 1.0f;
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        double cells = 1.0;
        bool representable = true;
        for (int a = 0; a < 3; ++a) {
            float size = Mathf::Max(std::ceil(median[a] * scale - 0.001f), 1.0f);
            cellSize_[a] = size;
            inverseCellSize_[a] = 1.0f / size;
            extent_.min[a] = (std::floor((all.min[a] + 0.5f * size) / size) - 0.5f) * size;
            float span = (all.max[a] - extent_.min[a]) / size;
            // Cell indices must stay far inside the int range.
            representable = representable && std::isfinite(extent_.min[a]) && span < static_cast<float>(limit);
            dims_[a] = std::max(1, CeilToCell(span));
            extent_.max[a] = extent_.min[a] + static_cast<float>(dims_[a]) * size;
            cells *= dims_[a];
        }
        if (representable && cells <= static_cast<double>(limit)) return true;
        scale *= static_cast<float>(std::cbrt(cells / static_cast<double>(limit)) * 1.05);
        median = Vector3::Max(median, Vector3::one());
    }
    dims_[0] = dims_[1] = dims_[2] = 0;
    return false;
}

void BoxGrid::CellRange(const Bounds& b, int lo[3], int hi[3]) const {
    // Cells are half-open, so a box whose face lies on a cell boundary stays out of the next cell.
    for (int a = 0; a < 3; ++a) {
        int first = FloorToCell((b.min[a] - extent_.min[a]) * inverseCellSize_[a]);
        // In unit cells from -0.5, a box from -0.5 to 0.5 gives first 0 and last 0. A flat box at
        // 0.5 gives first 1 and last 0, which the clamp to lo raises to 1.
        int last = CeilToCell((b.max[a] - extent_.min[a]) * inverseCellSize_[a]) - 1;
        lo[a] = std::clamp(first, 0, dims_[a] - 1);
        hi[a] = std::clamp(last, lo[a], dims_[a] - 1);
    }
}

bool BoxGrid::Fill(std::span<const Bounds> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    std::size_t cells = static_cast<std::size_t>(dims_[0]) * dims_[1] * dims_[2];
    cellStart_.assign(cells + 1, 0);
    cellCount_.assign(cells, 0);
    ranges_.resize(boxes_.size());
    looseSlot_.assign(boxes_.size(), -1);
    loose_.clear();
    std::size_t references = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        Range& range = ranges_[i];
        CellRange(boxes_[i], range.data(), range.data() + 3);
        references += static_cast<std::size_t>(range[3] - range[0] + 1) * (range[4] - range[1] + 1) * (range[5] - range[2] + 1);
        if (references > kReferencesPerBox * boxes_.size() + 64) {
            dims_[0] = 0;
            return false;
        }
        ForEachCell(range, [&](int c) { ++cellCount_[c]; });
    }
    // Capacities, then every cell refilled from its start.
    for (std::size_t c = 0; c < cells; ++c) {
        if (cellCount_[c] > kMaxPerCell) {
            dims_[0] = 0;
            return false;
        }
        cellStart_[c + 1] = cellStart_[c] + cellCount_[c] + kSpareRoom;
        cellCount_[c] = 0;
    }
    items_.resize(cellStart_[cells]);
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        ForEachCell(ranges_[i], [&](int c) { items_[cellStart_[c] + cellCount_[c]++] = static_cast<std::uint32_t>(i); });
    if (stamps_.size() != boxes_.size()) {
        stamps_.assign(boxes_.size(), 0);
        query_ = 0;
    }
    return true;
}

void BoxGrid::NextQuery() {
    // After the counter wraps, stamps from long ago could match again and hide boxes, so they are
    // cleared and 0 stays reserved for "never seen".
    if (++query_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        query_ = 1;
    }
}

}  // namespace jorvel
