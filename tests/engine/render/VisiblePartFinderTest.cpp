#include "engine/render/VisiblePartFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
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

    void Add(Vector3 position, float scale = 1.0f) {
        Matrix4x4 model = Matrix4x4::TRS(position, Quaternion::identity(), Vector3::one() * scale);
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

// The game dresses its blocks in surfaces a little larger than the block, turned in quarter
// turns: they draw what an unturned cube in their place draws.
TEST_F(VisiblePartFinderTest, DressingsTurnedInQuarterTurnsDrawWhatAnUnturnedCubeDraws) {
    const Quaternion turn = Quaternion::Euler(90, 0, 180);
    const Matrix4x4 dressed = Matrix4x4::TRS(Vector3::zero(), turn, Vector3::one() * 1.01f);
    auto worldNormals = [&](std::uint32_t mask, Quaternion rotation) {
        std::vector<Vector3> normals;
        for (std::size_t i = 0; i < mesh().parts.size(); ++i)
            if ((mask >> i) & 1u) normals.push_back(rotation * mesh().parts[i].normal);
        std::sort(normals.begin(), normals.end(), [](Vector3 a, Vector3 b) {
            auto key = [](Vector3 v) { return std::round(v.x * 8) * 10000 + std::round(v.y * 8) * 100 + std::round(v.z * 8); };
            return key(a) < key(b);
        });
        return normals;
    };
    for (int layers : {0, 1, 3}) {
        batch_.instances.clear();
        Add({0, 0, 0});
        for (int y = 0; y < layers; ++y) Fill(-1, 1, y == 0 ? 0 : (y == 1 ? 1 : -1));
        std::vector<Vector3> plain = worldNormals(FirstMask(), Quaternion::identity());
        batch_.instances.front().model = dressed;
        std::vector<Vector3> turned = worldNormals(FirstMask(), turn);
        ASSERT_EQ(turned.size(), plain.size()) << layers << " layers";
        for (std::size_t i = 0; i < plain.size(); ++i)
            EXPECT_LT((turned[i] - plain[i]).magnitude(), 1e-3f) << layers << " layers";
    }
}

// Off the grid nothing hides a cube's parts, but those turned away from the camera still go,
// judged with the normals a squashed cube really has.
TEST_F(VisiblePartFinderTest, TurnedOrScaledCubesKeepEveryPartThatFacesTheCamera) {
    Matrix4x4 turned = Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 20, 0), Vector3::one());
    Matrix4x4 shrunk = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one() * 0.5f);
    Matrix4x4 grown = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one() * 1.2f);
    Matrix4x4 halfTurned = Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 45, 0), Vector3::one() * 1.01f);
    Matrix4x4 squashed = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), {1.0f, 0.1f, 1.0f});
    for (const Matrix4x4& model : {turned, shrunk, grown, squashed, halfTurned}) {
        batch_.instances = {{model, Color::white(), Color::black()}};
        for (int y : {-1, 0, 1}) Fill(-1, 1, y);
        const std::uint32_t mask = FirstMask();
        const Matrix4x4 normalToWorld = model.inverse().transpose();
        for (std::size_t i = 0; i < mesh().parts.size(); ++i) {
            const Mesh::Part& part = mesh().parts[i];
            const Vector3 normal = normalToWorld.MultiplyVector(part.normal);
            const float facing = Vector3::Dot(normal, view_.position - model.MultiplyPoint3x4(part.point));
            if (std::abs(facing) < 1e-3f) continue;
            EXPECT_EQ(((mask >> i) & 1u) != 0, facing > 0.0f) << "part " << i;
        }
    }
}

// The layers under a level's floor: every sight line from the eye to them runs into the floor.
TEST_F(VisiblePartFinderTest, ACubeBehindALayerOfCubesDrawsNothingUntilTheLayerOpensOnItsSightLines) {
    Add({0, 0, 0});
    Fill(-2, 2, 1);
    EXPECT_EQ(FirstMask(), 0u);
    std::erase_if(batch_.instances, [](const RenderFrame::Instance& cube) {
        return cube.model.GetPosition() == Vector3(0.0f, 1.0f, 0.0f);
    });
    EXPECT_NE(FirstMask(), 0u) << "seen through the hole above it";
    batch_.instances.resize(1);
    Fill(-2, 2, 1);
    view_.position = {30.0f, 2.0f, 1.0f};
    view_.forward = -view_.position.normalized();
    EXPECT_NE(FirstMask(), 0u) << "seen from low down, under the edge of the layer";
}

// The 2D view looks along an axis: one cube in front hides the one behind it, its neighbours'
// cells merely touching the sight lines. A cube nearer than the near plane is clipped away and
// hides nothing.
TEST_F(VisiblePartFinderTest, InTheTwoDimensionalViewACubeInFrontHidesTheOneBehindUnlessItIsClipped) {
    view_.orthographic = true;
    view_.forward = Vector3::forward();
    view_.position = {0.0f, 0.0f, -20.0f};
    Add({0, 0, 0});
    Add({0, 0, -2});
    EXPECT_EQ(FirstMask(), 0u);
    view_.nearPlane = 18.5f;
    EXPECT_NE(FirstMask(), 0u);
}

// The caps over a row of dressed blocks reach a little into each other: the sides between them
// are inside the neighbour. Caps that only touch keep them, as the seam would open.
TEST_F(VisiblePartFinderTest, FlatBoxesReachingIntoTheirNeighboursLeaveOutTheFacesBetweenThem) {
    auto cap = [&](float x, float width) {
        batch_.instances.push_back({Matrix4x4::TRS({x, 0.5f, 0.0f}, Quaternion::identity(), {width, 0.1f, width}),
                                    Color::white(), Color::black()});
    };
    cap(0.0f, 1.03f);
    cap(1.0f, 1.03f);
    std::uint32_t mask = FirstMask();
    EXPECT_FALSE(Drawn(mask, Vector3::right())) << "inside the next cap";
    EXPECT_TRUE(Drawn(mask, Vector3::up()));
    EXPECT_TRUE(Drawn(mask, Vector3::back()));
    for (float width : {1.0f, 1.1f}) {
        batch_.instances.clear();
        cap(0.0f, 1.03f);
        cap(1.0f, width);
        EXPECT_TRUE(Drawn(FirstMask(), Vector3::right())) << "beside a cap " << width << " wide";
    }
}

// A block wears its dressing a little larger in the same cell: the block itself is out of sight.
TEST_F(VisiblePartFinderTest, ACubeInsideALargerOneInItsCellDrawsNothing) {
    Add({0, 0, 0});
    batch_.instances.push_back(
        {Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 90, 0), Vector3::one() * 1.01f), Color::white(),
         Color::black()});
    EXPECT_EQ(FirstMask(), 0u);
    std::swap(batch_.instances.front(), batch_.instances.back());
    EXPECT_NE(FirstMask(), 0u) << "the dressing itself is drawn";
}

}  // namespace
}  // namespace jorvel
