/*
 * Checks what reaches the screen by loading small scenes from text, capturing them and reading
 * single pixels. DrawingTest holds the stage that its tests draw on: Show loads a camera along
 * with the objects under test, and At maps a world position through that camera to a pixel of a
 * new capture. Asset files go onto the stage before the scene or load that names them. The
 * viewport and compute tests bypass Show, one to load two cameras of its own, the other to read a
 * render texture without a scene. Colours that come out of blending or scaling are compared within
 * kByte, plain ones exactly.
 */
#include "engine/render/debug_lines.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "tests/support/stage.h"

namespace test {
namespace {

// Two and a half steps of an 8-bit channel, which leaves room for rounding when a colour is
// blended and stored.
constexpr float kByte = 2.5F / 255;

/// Runs the passes 0 and 1 of a material, one after the other.
class TwoPasses : public ImageEffect {
public:
    static void Describe(Type<TwoPasses>& type) { type.Field("material", &TwoPasses::material); }

    // The first pass needs a target of its own because the second one samples its result. The
    // material is dereferenced unchecked, so a scene that uses this effect has to set it.
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override
    {
        const auto between = RenderTexture::GetTemporary(source.Size());
        Graphics::Blit(source, *between, *material, 0);
        Graphics::Blit(*between, destination, *material, 1);
    }

    AssetRef<Material> material;
};

/// A screen of 100 x 100 pixels that shows 10 x 10 units, and a white sprite of 2 x 2 units.
class DrawingTest : public Test {
protected:
    // The stage is declared further down but is already built here, since member initialisers run
    // before the constructor's body.
    DrawingTest() { stage.AddFile("t/square.yaml", "{type: Sprite, size: [4, 4], pixelsPerUnit: 2}"); }

    void Show(const std::string& objects)
    {
        // The objects are appended to the same YAML map as the camera, so their text must begin
        // with a line break and use the same indentation of eight spaces. From z -10 the camera
        // looks towards positive z, so a smaller z is nearer to it.
        stage.Load("\n        Camera: {position: [0, 0, -10], Camera: {}}" + objects);
    }

    // Each call captures again, so a change made between two calls is seen without a step. At 10
    // pixels per unit with the origin in the centre, {2, 1} becomes pixel (70, 60).
    Color At(Vec2 world) const
    {
        const Vec2Int pixel = Camera::Main()->WorldToScreenPoint({world, 0});
        return stage.Capture()->GetPixel(pixel.x, pixel.y);
    }

    Stage stage{[](RuntimeOptions& options) {
        options.screenSize = {100, 100};
        options.host.isDevelopmentBuild = true;
    }};
};

TEST_F(DrawingTest, SortsByLayerOrderGroupDepthAndAge)
{
    // In each case the red one must win.
    const std::string red = "SpriteRenderer: {sprite: t/square, color: [1, 0, 0]";
    const std::string blue = "SpriteRenderer: {sprite: t/square, color: [0, 0, 1]";
    // The cases go from the strongest criterion to the weakest: layer beats order, order beats
    // depth, depth beats age, and between equals the later object wins. The last two concern
    // groups: a child's order of 9 counts only inside its group, which competes outside with its
    // own order, 1 in the fifth case and 0 in the sixth. There the nested group also stands at 0
    // and so loses to the red sprite's 2.
    const std::vector<std::pair<std::string, std::string>> cases{
        {red + ", sortingLayer: HUD}", blue + ", sortingOrder: 9}"},
        {red + ", sortingOrder: 1}, position: [0, 0, 5]", blue + "}"},
        {red + "}, position: [0, 0, -1]", blue + "}"},
        {blue + "}", red + "}"},
        {red + ", sortingOrder: 2}",
         "SortingGroup: {sortingOrder: 1}, children: {C: {" + blue + ", sortingOrder: 9}}}"},
        {"SortingGroup: {}, " + red + ", sortingOrder: 2}, children: {C: {SortingGroup: {}, " + blue +
             ", sortingOrder: 9}}}",
         blue + ", sortingOrder: -1}"},
    };
    for (const auto& [first, second] : cases) {
        // Doubled braces are literal ones to fmt. A is listed before B, which makes B the younger
        // object.
        Show(fmt::format("\n        A: {{{}}}\n        B: {{{}}}", first, second));
        EXPECT_EQ(At({0, 0}), kRed) << first << "\n" << second;
    }
}

TEST_F(DrawingTest, BlendsTintsAndBrightensOnlyTheOwnMaterial)
{
    Show(R"(
        Lit: {position: [-3, 0], SpriteRenderer: {sprite: t/square, color: [0.4, 0.2, 0]}}
        Faint: {position: [3, 0], SpriteRenderer: {sprite: t/square, color: [1, 1, 1, 0.5]}})");
    auto& lit = stage.Get<SpriteRenderer>("Lit");
    // Tint and material colour multiply: 0.4 * 2 gives 0.8 and 0.2 * 2 gives 0.4. Faint names no
    // material either, and its white at half alpha over black stays at 0.5, so the change has not
    // reached it.
    lit.OwnMaterial()->SetColor("_Color", {2, 2, 2, 1});
    // Asking twice must yield the same material, or the colour set above would be lost with the
    // next request.
    EXPECT_EQ(lit.OwnMaterial(), lit.OwnMaterial());
    EXPECT_THAT(At({-3, 0}), IsNear(Color{0.8F, 0.4F, 0, 1}, kByte));
    EXPECT_THAT(At({3, 0}), IsNear(Color{0.5F, 0.5F, 0.5F, 1}, kByte));
}

TEST_F(DrawingTest, MasksCutSpritesAndStayWithinTheirGroup)
{
    Show(R"(
        Inside: {scale: [5, 1], position: [0, 3], SpriteRenderer: {sprite: t/square, maskInteraction: VisibleInsideMask}}
        Everywhere: {scale: [1, 5], position: [-3, 0], SpriteMask: {sprite: t/square}}
        Group:
          SortingGroup: {}
          children:
            Local: {scale: [1, 5], position: [3, 0], SpriteMask: {sprite: t/square}}
            Outside: {scale: [5, 1], SpriteRenderer: {sprite: t/square, maskInteraction: VisibleOutsideMask}})");
    // In the row at y 3 only the mask at x -3 counts. Local also spans x 2 to 4 at this height,
    // but it belongs to the group and leaves Inside alone.
    EXPECT_THAT((std::array{At({-3, 3}), At({0, 3}), At({3, 3})}), ElementsAre(kWhite, kBlack, kBlack));
    // In the group's row both masks cut: Everywhere reaches into the group from outside, and Local
    // works on its sibling. Only the middle lies outside both.
    EXPECT_THAT((std::array{At({-3, 0}), At({0, 0}), At({3, 0})}), ElementsAre(kBlack, kWhite, kBlack));
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndTilesAndLinesRepeat)
{
    stage.AddFile("t/frame.yaml", "{type: Sprite, size: [3, 3], pixelsPerUnit: 1, border: 1}");
    stage.AddFile("t/stripes.yaml", "{type: Sprite, size: [2, 1], pixelsPerUnit: 1, filter: Point}");
    // The frame's border stays 1 unit wide when stretched to 10, so it covers 4 to 5 units from
    // the centre. Tiles and line both run from x -2.5 to 2.5 and repeat every 2 units, the line
    // because 0.5 repeats fall on each unit.
    Show(R"(
        Frame: {SpriteRenderer: {sprite: t/frame, drawMode: Sliced, size: [10, 10], fillCenter: false}}
        Tiles: {position: [0, 2], SpriteRenderer: {sprite: t/stripes, drawMode: Tiled, size: [5, 1]}}
        Line:
          LineRenderer:
            positions: [[-2.5, -2], [2.5, -2]]
            textureMode: Tile
            textureScale: [0.5, 1]
            material: {shader: shaders/unlit/transparent, properties: {_MainTex: t/stripes}})");
    const auto stripes = Assets::Get().Load<Texture>("t/stripes");
    // The scene draws with this same loaded texture, so painting it after Show still changes both
    // objects. Red is the left pixel, which puts red at x -2.5 to -1.5, green up to -0.5, and so
    // on.
    stripes->SetPixels(std::array{kRed, kGreen});
    stripes->Apply();

    EXPECT_THAT((std::array{At({-4.2F, 0}), At({-3.8F, 0}), At({0, 4.2F})}), ElementsAre(kWhite, kBlack, kWhite));
    for (const float y : {2.0F, -2.0F})
        EXPECT_THAT((std::array{At({-2, y}), At({-1, y}), At({0, y}), At({2, y}), At({3, y})}),
                    ElementsAre(kRed, kGreen, kRed, kRed, kBlack));
}

TEST_F(DrawingTest, EditsShowOnceApplied)
{
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::Alpha8}) {
        // At this scale one pixel of the canvas covers one unit. The middle pixel (2, 2) lies at
        // the origin, so world {2, 1} shows pixel (4, 3) and {-1, -1} shows pixel (1, 1).
        Show("\n        Canvas: {scale: 100, SpriteRenderer: {}}");
        const auto canvas = MakeAsset<Sprite>(Vec2Int(5, 5), format);
        canvas->SetFilter(TextureFilter::Point);
        stage.Get<SpriteRenderer>("Canvas").SetSprite(canvas);
        EXPECT_EQ(At({2, 1}), kBlack);

        canvas->SetPixel(4, 3, kWhite);
        canvas->SetPixel(1, 1, kWhite.WithAlpha(0.5F));
        // An edit stays out of the picture until Apply.
        EXPECT_EQ(At({2, 1}), kBlack);
        canvas->Apply();
        EXPECT_EQ(At({2, 1}), kWhite);
        EXPECT_THAT(At({-1, -1}), IsNear(Color{0.5F, 0.5F, 0.5F, 1}, kByte));
        // Valid columns are 0 to 4, so 5 is the first one outside.
        EXPECT_THROW(canvas->SetPixel(5, 0, kRed), std::out_of_range);
    }
}

TEST_F(DrawingTest, CompressedPixelsCanBeCopiedAsRawData)
{
    // DXT5 stores blocks of 4 x 4 pixels, and 6 is no multiple of 4, so the last blocks of a row
    // and column are only partly used. Pixel (5, 5), read below, lies in such a block.
    stage.AddFile("t/packed.yaml", "{type: Texture, size: [6, 6], format: DXT5, color: [1, 0, 0]}");
    Show("\n        Canvas: {scale: 100, SpriteRenderer: {}}");
    const auto canvas = MakeAsset<Sprite>(Vec2Int(6, 6), TextureFormat::DXT5);
    stage.Get<SpriteRenderer>("Canvas").SetSprite(canvas);
    EXPECT_EQ(At({0, 0}), kBlack);

    const auto packed = Assets::Get().Load<Texture>("t/packed");
    // std::copy does not check the target's length. It fits because both textures have the same
    // size and format.
    std::copy(packed->RawData().begin(), packed->RawData().end(), canvas->EditRawData().begin());
    canvas->Apply();
    EXPECT_EQ(canvas->GetPixel(5, 5), kRed);
    EXPECT_EQ(At({0, 0}), kRed);
}

TEST_F(DrawingTest, SolidMeshesHideWhatIsBehindThemAndShowOnlyTheirFronts)
{
    // Full ambient light and no gloss give the plain red, although the scene has no light.
    stage.AddFile("t/red.yaml",
                  "{type: Material, shader: shaders/lit, properties: {_Color: '#ff0000', _Ambient: 1, _Gloss: 0}}");
    // Seen from the camera, the left triangle runs clockwise and shows its front, while the right
    // one runs the other way and is left out. The sprite behind has the higher sorting order, yet
    // depth hides it on the left.
    Show(R"(
        Solid:
          MeshFilter: {mesh: {vertices: [[-4, -4], [0, 4], [0, -4], [4, -4]], subMeshes: [[0, 1, 2], [3, 1, 2]]}}
          MeshRenderer: {materials: [t/red, t/red]}
        Behind: {position: [0, 0, 1], SpriteRenderer: {sprite: t/square, sortingOrder: 1}})");
    EXPECT_EQ(At({-0.5F, 0}), kRed);
    EXPECT_EQ(At({0.5F, 0}), kWhite);

    // The line lies behind the mesh at z 2 and shows all the same, as false is passed last. With a
    // duration of 0 it is gone after the next step. A height of 0.05 units is half a pixel, the
    // centre of a pixel row.
    DebugLines::DrawLine({-5, 0.05F, 2}, {5, 0.05F, 2}, kGreen, 0, false);
    EXPECT_EQ(At({-0.5F, 0.05F}), kGreen);
    stage.Step();
    EXPECT_EQ(At({-0.5F, 0.05F}), kRed);
}

TEST_F(DrawingTest, SkinnedMeshesFollowTheirBones)
{
    // Only the middle vertex has a weight, so raising the bone by 3 lifts the tip alone and
    // stretches the triangle over {0, 2}. If the corners moved too, the whole triangle would pass
    // above that point.
    Show(R"(
        Bone: {position: [1, 1]}
        Skin:
          SkinnedMeshRenderer:
            bones: [Bone]
            mesh: {vertices: [[-2, 0], [0, 1], [2, 0]], boneWeights: [[], [{bone: 0}]], subMeshes: [[0, 1, 2]]})");
    EXPECT_EQ(At({0, 2}), kBlack);
    stage.Object("Bone").SetPosition({1, 4, 0});
    EXPECT_EQ(At({0, 2}), kWhite);
}

TEST_F(DrawingTest, CamerasKeepToTheirViewportsLayersAndEffects)
{
    stage.Register<TwoPasses>();
    stage.AddFile("t/effect.glsl", R"(
        uniform sampler2D _MainTex;
        uniform float _Gain = 0.5;
        void main() { vec4 c = texture(_MainTex, uv); fragColor = PASS == 0 ? c.grba : vec4(c.rgb * _Gain, 1.0); })");
    // Show would add a third camera, so the scene is loaded directly.
    stage.Load(R"(
        Inset:
          position: [0, 0, -2]
          Camera: {depth: 1, rect: [0.5, 0.5, 0.5, 0.5], orthographic: false, cullingMask: [UI], backgroundColor: '#0000ff'}
          TwoPasses: {material: {shader: t/effect}}
        Main: {position: [0, 0, -10], Camera: {cullingMask: [Default], backgroundColor: '#ffffff'}}
        Red: {layer: UI, position: [0, 1], SpriteRenderer: {sprite: t/square, color: '#ff0000'}})");
    const auto shot = stage.Capture();
    // Just left of the inset, this pixel lies where Red would be in the main view. It stays white
    // because the main camera draws only the Default layer, and the inset's effect does not touch
    // it.
    EXPECT_EQ(shot->GetPixel(45, 55), kWhite);
    // The inset's centre is pixel (75, 75), and Red lies above it. The first pass swaps red and
    // green, the second halves the result. Below the centre the blue background is only halved.
    EXPECT_THAT(shot->GetPixel(75, 85), IsNear(Color{0, 0.5F, 0, 1}, kByte));
    EXPECT_THAT(shot->GetPixel(75, 65), IsNear(Color{0, 0, 0.5F, 1}, kByte));
}

TEST_F(DrawingTest, ComputeShadersWriteToRenderTextures)
{
    stage.AddFile("t/copy.comp", R"(
        layout(local_size_x = 8, local_size_y = 8) in;
        layout(rgba8, binding = 0) writeonly uniform image2D Result;
        uniform sampler2D Source;
        uniform int Column;
        void main() {
            ivec2 at = ivec2(gl_GlobalInvocationID.xy);
            if (at.x == Column) imageStore(Result, at, texture(Source, vec2(0.5)));
        })");
    const auto shader = Assets::Get().Load<ComputeShader>("t/copy");
    const auto result = MakeAsset<RenderTexture>(Vec2Int(16, 8), RenderTextureOptions{.allowsRandomWrite = true});
    shader->SetTexture("Result", result);
    shader->SetTexture("Source", Assets::Get().Load<Texture>("t/square"));
    shader->SetInt("Column", 9);
    RenderTexture::SetActive(*result);
    Graphics::Clear(kBlue);
    // Two groups of 8 x 8 cover all 16 x 8 pixels, and column 9 falls into the second one. The
    // columns that the shader skips keep the blue of the Clear.
    Graphics::Dispatch(*shader, 0, {2, 1, 1});

    Texture read({2, 1});
    // Like Clear, this works on the active render texture. The rectangle covers columns 8 and 9 of
    // row 3: one untouched, one written.
    Graphics::ReadPixels({{8, 3}, {10, 4}}, read);
    EXPECT_THAT(read.GetPixels(), ElementsAre(kBlue, kWhite));
}

TEST_F(DrawingTest, FaultyShadersAndPicturesAreLoggedOnceAndTheRestIsDrawn)
{
    stage.AddFile("t/faulty.glsl", "void main() { nonsense; }");
    stage.AddFile("t/torn.sprite", "size: [200, 200]");
    stage.AddFile("t/torn.webp", "RIFF");
    Show(R"(
        Sound: {SpriteRenderer: {sprite: t/square}}
        Faulty: {SpriteRenderer: {sprite: t/square, material: {shader: t/faulty}}}
        Torn: {SpriteRenderer: {sprite: t/torn}})");
    EXPECT_EQ(At({0, 0}), kWhite);
    // The second capture meets the same faults again, yet the log below must hold one error for
    // each.
    EXPECT_EQ(At({0, 0}), kWhite);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("t/faulty"), HasSubstr("t/torn")));
}

TEST_F(DrawingTest, LeavesOutWhatIsOffScreenAndBatchesTheRest)
{
    stage.AddFile("t/solid.yaml", "{type: Sprite, size: [4, 4], opaque: true}");
    Show(R"(
        Back: {SpriteRenderer: {sprite: t/solid}}
        A: {SpriteRenderer: {sprite: t/square}}
        Away: {position: [5.1, 0], SpriteRenderer: {sprite: t/solid}}
        B: {position: [5.9, 0], SpriteRenderer: {sprite: t/square}})");
    DrawList list;
    // The list is filled directly, without drawing. B's centre is beyond the right edge at 5, but
    // it is 2 units wide and reaches back to 4.9, so it counts: A and B share one batch of two
    // quads with 6 indices each, 12 in all.
    DrawOrder::Get().Fill(list, View(*Camera::Main(), Camera::Main()->PixelRect()));
    EXPECT_THAT(list.Batches(), ElementsAre(Field(&Batch::isOpaque, true),
                                            AllOf(Field(&Batch::isOpaque, false), Field(&Batch::indexCount, 12))));
}

} // namespace
} // namespace test
