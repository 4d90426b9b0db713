/*
 * Gathers what renderers submit into one RenderFrame and puts it in drawing order. Begin must come
 * first, since it empties the last frame's lists and sets the camera from which depths, halos and
 * line bands are worked out. Opaque instances go straight into a batch for their mesh and shading,
 * while transparent ones wait in a list because their order matters across meshes. Finish then
 * sorts both kinds, drops cubes with nothing to show and adds contact shadows. Batches and scratch
 * lists are kept between frames to reuse their storage.
 */
#include "engine/render/RenderFrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"

namespace jorvel {

namespace {

// Compares the squared lengths of the three axis columns and takes one root at the end: scales of
// 1, 2 and 3 give 1, 4 and 9, so the result is 3.
float LargestScale(const Matrix4x4& m) {
    float largest = 0.0f;
    for (int column = 0; column < 3; ++column)
        largest = std::max(largest, m(0, column) * m(0, column) + m(1, column) * m(1, column) + m(2, column) * m(2, column));
    return std::sqrt(largest);
}

}  // namespace

RenderFrame::Shading RenderFrameBuilder::ShadingOf(const Material& material) {
    switch (material.shader()) {
        case Material::Shader::Lit:
        case Material::Shader::Transparent:
            return RenderFrame::Shading::Lit;
        default:
            return RenderFrame::Shading::Unlit;
    }
}

// Every shader not named here counts as opaque, Sky included; MeshRenderer returns before asking
// about that one.
RenderFrame::Blend RenderFrameBuilder::BlendOf(const Material& material) {
    switch (material.shader()) {
        case Material::Shader::Transparent:
            return RenderFrame::Blend::Alpha;
        case Material::Shader::Additive:
            return RenderFrame::Blend::Additive;
        default:
            return RenderFrame::Blend::Opaque;
    }
}

void RenderFrameBuilder::Begin(const RenderFrame::View& view) {
    frame_.camera = view;
    // The view matrix's rows are the camera's axes in world space.
    cameraRight_ = Vector3(view.view(0, 0), view.view(0, 1), view.view(0, 2)).normalized();
    cameraUp_ = Vector3(view.view(1, 0), view.view(1, 1), view.view(1, 2)).normalized();
    // Batches are emptied but stay in place, so index i keeps its mesh and shading from frame to
    // frame; opaqueOrders_ is matched to them by that index.
    for (RenderFrame::Batch& batch : frame_.opaque) batch.instances.clear();
    for (RenderFrame::Batch& batch : frame_.silhouettes) batch.instances.clear();
    // Transparent batches follow the depth order, so their meshes can differ each frame. They go
    // to a spare list, instances cleared, for NextTransparentBatch to hand out again.
    while (!frame_.transparent.empty()) {
        spareTransparent_.push_back(std::move(frame_.transparent.back()));
        spareTransparent_.back().instances.clear();
        frame_.transparent.pop_back();
    }
    for (RenderFrame::Stream& stream : frame_.streams) stream.vertices.clear();
    transparent_.clear();
}

void RenderFrameBuilder::AddInstance(int mesh, RenderFrame::Shading shading, RenderFrame::Blend blend,
                                     const Matrix4x4& model, Color color, Color emission) {
    // With a threshold of 1, a channel of 0.8 plus 0.5 emission leaves an excess of 0.3. Alpha
    // stays out of the test below because Excess always sets it to 1.
    Color excess = Excess(color + emission);
    if (excess.r + excess.g + excess.b > 0.0f) AddHalo(mesh, model, excess);

    if (blend == RenderFrame::Blend::Opaque) {
        OpaqueBatch(mesh, shading).instances.push_back({model, color, emission});
        return;
    }
    // Depth is measured along the view direction, not as the distance to the camera; larger is
    // farther.
    float depth = Vector3::Dot(model.GetPosition() - frame_.camera.position, frame_.camera.forward);
    transparent_.push_back({depth, mesh, shading, blend, {model, color, emission}});
}

void RenderFrameBuilder::AddSilhouette(int mesh, const Matrix4x4& model, Color color) {
    for (RenderFrame::Batch& batch : frame_.silhouettes) {
        if (batch.mesh != mesh) continue;
        batch.instances.push_back({model, color, Color::black()});
        return;
    }
    frame_.silhouettes.push_back({mesh, RenderFrame::Shading::Unlit, RenderFrame::Blend::Alpha, {}, {}});
    frame_.silhouettes.back().instances.push_back({model, color, Color::black()});
}

// The reference points into an element of frame_.streams. A later call that adds a stream may move
// those elements, so finish writing before asking for another.
std::vector<RenderFrame::StreamVertex>& RenderFrameBuilder::StreamFor(RenderFrame::StreamStyle style,
                                                                      RenderFrame::Blend blend, bool onSurfaces) {
    for (RenderFrame::Stream& stream : frame_.streams)
        if (stream.style == style && stream.blend == blend && stream.onSurfaces == onSurfaces) return stream.vertices;
    frame_.streams.push_back({style, blend, {}, onSurfaces});
    return frame_.streams.back().vertices;
}

void RenderFrameBuilder::AddBillboard(std::vector<RenderFrame::StreamVertex>& stream, Vector3 centre, float radius,
                                      Color color) {
    Vector3 right = cameraRight_ * radius, up = cameraUp_ * radius;
    RenderFrame::StreamVertex a{centre - right - up, color, {0, 0}}, b{centre - right + up, color, {0, 1}};
    RenderFrame::StreamVertex c{centre + right + up, color, {1, 1}}, d{centre + right - up, color, {1, 0}};
    stream.insert(stream.end(), {a, b, c, a, c, d});
}

void RenderFrameBuilder::AddLine(const std::vector<LinePoint>& points, float dashLength, RenderFrame::Blend blend,
                                 Outline outline) {
    // A single point has no segment to draw.
    if (points.size() < 2) return;
    RenderFrame::StreamStyle style = dashLength > 0.0f ? RenderFrame::StreamStyle::Dashed : RenderFrame::StreamStyle::Solid;
    std::vector<RenderFrame::StreamVertex>& stream = StreamFor(style, blend);
    if (outline.width > 0.0f) {
        // Earlier in the same stream, so drawn first and under the line.
        outlinedLine_.assign(points.begin(), points.end());
        for (LinePoint& point : outlinedLine_) {
            // The outline fades with the line: a point at alpha 0.5 with an outline at 0.8 gives
            // 0.4.
            float alpha = point.color.a * outline.color.a;
            point.color = outline.color;
            point.color.a = alpha;
        }
        AddBand(stream, outlinedLine_, outline.width, dashLength, false);
    }
    AddBand(stream, points, 0.0f, dashLength, false);

    glowingLine_.assign(points.begin(), points.end());
    bool glows = false;
    for (LinePoint& point : glowingLine_) {
        point.color = Excess(point.color);
        glows = glows || point.color.r + point.color.g + point.color.b > 0.0f;
    }
    // One glowing point is enough to add the whole band; points below the threshold are black
    // there and add no light. This comes after the last use of `stream`, which StreamFor may
    // invalidate.
    if (glows)
        AddBand(StreamFor(RenderFrame::StreamStyle::Glow, RenderFrame::Blend::Additive), glowingLine_, lineHaloReach,
                0.0f, true);
}

void RenderFrameBuilder::AddBand(std::vector<RenderFrame::StreamVertex>& stream, const std::vector<LinePoint>& points,
                                 float widen, float uvLength, bool halo) {
    const std::size_t count = points.size();
    std::vector<Vector3>& sides = bandSides_;
    sides.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Inner points take their direction from both neighbours, the ends from their single one.
        // Of three points, the middle uses the third minus the first, which turns the band evenly
        // through the bend.
        Vector3 tangent = (points[std::min(i + 1, count - 1)].position - points[i == 0 ? 0 : i - 1].position).normalized();
        Vector3 side = Vector3::Cross(tangent, ToCamera(points[i].position)).normalized();
        // A line running straight at the camera has no sideways direction, so the camera's up axis
        // gives the band its width.
        if (side == Vector3::zero()) side = cameraUp_;
        // `widen` is added on each side: a width of 0.1 with 0.02 of outline makes a band 0.14
        // across.
        sides[i] = side * (points[i].width * 0.5f + widen);
    }
    auto vertex = [&](std::size_t i, float across) {
        // A distance of 3 with a dash length of 0.5 gives u = 6, six periods along. Without a
        // length, u stays at the middle of the unit square, so a halo fades across the line but
        // not along it.
        float u = uvLength > 0.0f ? points[i].distance / uvLength : 0.5f;
        Color color = halo ? points[i].color * frame_.glowIntensity : points[i].color;
        return RenderFrame::StreamVertex{points[i].position + sides[i] * (across * 2.0f - 1.0f), color, {u, across}};
    };
    // Neighbouring segments share the side vectors of their common point, so the band has no gaps
    // at bends.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        RenderFrame::StreamVertex a = vertex(i, 0), b = vertex(i, 1), c = vertex(i + 1, 1), d = vertex(i + 1, 0);
        stream.insert(stream.end(), {a, b, c, a, c, d});
    }
}

RenderFrame& RenderFrameBuilder::Finish() {
    opaqueOrders_.resize(frame_.opaque.size());
    // Sorting has to precede the search for visible parts: masks are matched to instances by
    // index, and SortNearestFirst moves only the instances.
    for (std::size_t i = 0; i < frame_.opaque.size(); ++i) SortNearestFirst(frame_.opaque[i], opaqueOrders_[i]);
    // Takes the opaque batches whole, before DropUnseen shortens any of them.
    visibleParts_.Begin(frame_.opaque, meshes_);
    for (RenderFrame::Batch& batch : frame_.opaque) {
        // Get does not check its index, so the range test comes first.
        bool hasParts = batch.mesh >= 0 && batch.mesh < meshes_.count() && !meshes_.Get(batch.mesh).parts.empty();
        if (hasParts) {
            visibleParts_.Find(frame_.camera, meshes_.Get(batch.mesh), batch.instances, batch.visibleParts);
            DropUnseen(batch);
        } else {
            // Begin leaves the masks alone, so old ones could remain if the mesh under this number
            // was replaced by one without parts. Empty means drawn whole.
            batch.visibleParts.clear();
        }
    }
    // After the parts are known: shades go only on top faces that are drawn.
    shadowDiscs_.clear();
    shadowShades_.clear();
    contactShadows_.Add(frame_.opaque, meshes_, visibleParts_, shadowDiscs_, shadowShades_);
    if (!shadowDiscs_.empty()) {
        auto& discs = StreamFor(RenderFrame::StreamStyle::SoftDisc, RenderFrame::Blend::Alpha, true);
        discs.insert(discs.end(), shadowDiscs_.begin(), shadowDiscs_.end());
    }
    if (!shadowShades_.empty()) {
        auto& shades = StreamFor(RenderFrame::StreamStyle::Solid, RenderFrame::Blend::Alpha, true);
        shades.insert(shades.end(), shadowShades_.begin(), shadowShades_.end());
    }

    // Farthest first; the stable sort leaves items of equal depth in the order they were
    // submitted, so they do not swap between frames.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const PendingTransparent& a, const PendingTransparent& b) { return a.depth > b.depth; });
    for (const PendingTransparent& item : transparent_) {
        // Only direct neighbours in depth order share a batch. Meshes A, A, B, A make three
        // batches, since joining the last A to the first two would draw it before B.
        bool continues = !frame_.transparent.empty() && frame_.transparent.back().mesh == item.mesh &&
                         frame_.transparent.back().shading == item.shading &&
                         frame_.transparent.back().blend == item.blend;
        RenderFrame::Batch& batch = continues ? frame_.transparent.back()
                                              : NextTransparentBatch(item.mesh, item.shading, item.blend);
        batch.instances.push_back(item.instance);
    }
    return frame_;
}

// Nearest first, so that hidden surfaces fail the depth test before they are shaded. The
// renderers come in the same order every frame, and a still scene keeps its order: last
// frame's order is tried first and sorting happens only when it no longer holds.
void RenderFrameBuilder::SortNearestFirst(RenderFrame::Batch& batch, Order& order) {
    const std::size_t count = batch.instances.size();
    depths_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        depths_[i] = Vector3::Dot(batch.instances[i].model.GetPosition() - frame_.camera.position, frame_.camera.forward);
    auto nearer = [this](std::uint32_t a, std::uint32_t b) { return depths_[a] < depths_[b]; };
    // A changed count makes the remembered order useless, so it restarts as 0, 1, 2 and so on.
    // With the same count it is still a valid permutation, even if the instances are others.
    if (order.indices.size() != count) {
        order.indices.resize(count);
        for (std::size_t i = 0; i < count; ++i) order.indices[i] = static_cast<std::uint32_t>(i);
    }
    if (!std::is_sorted(order.indices.begin(), order.indices.end(), nearer))
        std::sort(order.indices.begin(), order.indices.end(), nearer);
    sorted_.clear();
    for (std::uint32_t index : order.indices) sorted_.push_back(batch.instances[index]);
    // The swap leaves the batch's old storage in sorted_ for the next sort.
    batch.instances.swap(sorted_);
}

// Cubes with no part to draw leave the batch: a driver shades every vertex of a batch's range.
void RenderFrameBuilder::DropUnseen(RenderFrame::Batch& batch) {
    // Compacts both lists in step and in place: masks 5, 0, 3 become 5, 3. `kept` never passes
    // `i`, so no unread entry is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < batch.instances.size(); ++i) {
        if (batch.visibleParts[i] == 0) continue;
        batch.instances[kept] = batch.instances[i];
        batch.visibleParts[kept] = batch.visibleParts[i];
        ++kept;
    }
    batch.instances.resize(kept);
    batch.visibleParts.resize(kept);
}

RenderFrame::Batch& RenderFrameBuilder::NextTransparentBatch(int mesh, RenderFrame::Shading shading,
                                                            RenderFrame::Blend blend) {
    if (spareTransparent_.empty()) {
        frame_.transparent.push_back({});
    } else {
        frame_.transparent.push_back(std::move(spareTransparent_.back()));
        spareTransparent_.pop_back();
    }
    // A spare batch still carries the settings of its last use, so all three are set anew.
    RenderFrame::Batch& batch = frame_.transparent.back();
    batch.mesh = mesh;
    batch.shading = shading;
    batch.blend = blend;
    return batch;
}

RenderFrame::Batch& RenderFrameBuilder::OpaqueBatch(int mesh, RenderFrame::Shading shading) {
    for (RenderFrame::Batch& batch : frame_.opaque)
        if (batch.mesh == mesh && batch.shading == shading) return batch;
    // New batches go at the end, so the indices of earlier ones hold. Adding one may move the
    // others, so a returned reference is for immediate use.
    frame_.opaque.push_back({mesh, shading, RenderFrame::Blend::Opaque, {}, {}});
    return frame_.opaque.back();
}

void RenderFrameBuilder::AddHalo(int mesh, const Matrix4x4& model, Color excess) {
    if (mesh < 0 || mesh >= meshes_.count()) return;
    Vector3 centre = model.GetPosition();
    // The radius of a sphere around the scaled mesh: a sharp unit cube reaches about 0.87 to its
    // corners, so at scale 2 it is about 1.73.
    float radius = meshes_.Get(mesh).boundingRadius() * LargestScale(model);
    // In front of the glowing thing, so that it does not hide its own halo.
    AddBillboard(StreamFor(RenderFrame::StreamStyle::Glow, RenderFrame::Blend::Additive),
                 centre + ToCamera(centre) * radius, radius + haloReach, excess * frame_.glowIntensity);
}

Color RenderFrameBuilder::Excess(Color color) const {
    float threshold = frame_.glowThreshold;
    return {std::max(color.r - threshold, 0.0f), std::max(color.g - threshold, 0.0f),
            std::max(color.b - threshold, 0.0f), 1.0f};
}

Vector3 RenderFrameBuilder::ToCamera(Vector3 point) const {
    // Orthographic view rays are parallel, so the direction is the same for every point; in
    // perspective it depends on where the point lies.
    return frame_.camera.orthographic ? -frame_.camera.forward : (frame_.camera.position - point).normalized();
}

}  // namespace jorvel
