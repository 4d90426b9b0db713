#include "engine/render/VisiblePartFinder.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"

namespace jorvel {
namespace {

class VisiblePartFinderTest : public ::testing::Test {
protected:
    VisiblePartFinderTest() {
        batch_.mesh = library_.Find("BevelCube");
        view_.position = {3.0f, 8.0f, -6.0f};
        view_.forward = (Vector3(0.0f, 0.0f, 0.0f) - view_.position).normalized();
    }

    void Add(Vector3 position) {
        Matrix4x4 model = Matrix4x4::Translate(position);
        batch_.instances.push_back({model, Color::white(), Color::black()});
    }
    void Fill(int from, int to, int y) {
        for (int x = from; x <= to; ++x)
            for (int z = from; z <= to; ++z) Add({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    }
    // The mask of the first instance.
    std::uint32_t FirstMask() {
        VisiblePartFinder finder;
        std::vector<RenderFrame::Batch> opaque{batch_};
        finder.Begin(opaque, library_);
        std::vector<std::uint32_t> masks;
        finder.Find(view_, mesh(), batch_.instances, masks);
        EXPECT_EQ(masks.size(), batch_.instances.size());
        return masks.front();
    }
    const Mesh& mesh() const { return library_.Get(batch_.mesh); }
    bool Drawn(std::uint32_t mask, Vector3 faceNormal) const {
        for (std::size_t i = 0; i < 6; ++i)
            if (mesh().parts[i].normal == faceNormal) return (mask >> i) & 1u;
        ADD_FAILURE() << "no such face";
        return false;
    }

    MeshLibrary library_;
    RenderFrame::Batch batch_;
    RenderFrame::View view_;
};

TEST_F(VisiblePartFinderTest, ALoneCubeDrawsWhatFacesTheCamera) {
    Add({0, 0, 0});
    std::uint32_t mask = FirstMask();
    EXPECT_TRUE(Drawn(mask, Vector3::up()));
    EXPECT_TRUE(Drawn(mask, Vector3::back()));
    EXPECT_TRUE(Drawn(mask, Vector3::right()));
    EXPECT_FALSE(Drawn(mask, Vector3::down()));
    EXPECT_FALSE(Drawn(mask, Vector3::forward()));
    EXPECT_FALSE(Drawn(mask, Vector3::left()));
    for (std::size_t i = 0; i < mesh().parts.size(); ++i) {
        const Mesh::Part& part = mesh().parts[i];
        bool faces = Vector3::Dot(part.normal, view_.position - part.point) > 0.0f;
        EXPECT_EQ(((mask >> i) & 1u) != 0, faces) << "part " << i;
    }

    view_.orthographic = true;
    view_.forward = Vector3::forward();
    EXPECT_TRUE(Drawn(FirstMask(), Vector3::back())) << "square-on in the 2D view";
}

TEST_F(VisiblePartFinderTest, ACubeBuriedAmongCubesDrawsNothing) {
    Add({0, 0, 0});
    for (int y : {-1, 0, 1}) Fill(-1, 1, y);
    EXPECT_EQ(FirstMask(), 0u);
}

// The seams between neighbours show the faces that touch: they stay until cubes close the seam.
TEST_F(VisiblePartFinderTest, AFloorKeepsTheTouchingFacesUnderItsOpenSeams) {
    Add({0, 0, 0});
    Fill(-1, 1, 0);
    std::uint32_t floor = FirstMask();
    EXPECT_TRUE(Drawn(floor, Vector3::up()));
    EXPECT_TRUE(Drawn(floor, Vector3::back()));
    EXPECT_FALSE(Drawn(floor, Vector3::down()));

    Fill(-1, 1, 1);
    Fill(-1, 1, -1);
    std::uint32_t covered = FirstMask();
    EXPECT_EQ(covered, 0u) << "a full layer above and below closes every seam";
}

TEST_F(VisiblePartFinderTest, TurnedOrScaledCubesKeepEveryPart) {
    Matrix4x4 turned = Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 20, 0), Vector3::one());
    Matrix4x4 shrunk = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one() * 0.5f);
    for (const Matrix4x4& model : {turned, shrunk}) {
        batch_.instances = {{model, Color::white(), Color::black()}};
        for (int y : {-1, 0, 1}) Fill(-1, 1, y);
        EXPECT_EQ(std::popcount(FirstMask()), static_cast<int>(mesh().parts.size()));
    }
}

}  // namespace
}  // namespace jorvel
