/*
 * Draws the seams of a puzzle and the thread that sews them. The line setters just store a look,
 * which lines built afterwards read, so they belong before DrawOpenSeams and
 * NewLineAtNodePosition; both of these build through NewLine. From then on OnUpdate keeps the
 * newest thread's loose end on the player and, outside play mode, shows the edges as debug lines.
 */
#include "engine/render/debug_lines.h"
#include "engine/scene/world.h"
#include "minigames/stitching/one_stroke_puzzle.h"
#include "minigames/stitching/one_stroke_puzzle_manager.h"

using namespace engine;

namespace {

constexpr int kMaskLineOrder = -10;
constexpr int kFirstSewnLineOrder = 3;

struct LineStyle {
    AssetRef<Shader> shader;
    AssetRef<Texture> texture;
    float width = 0;
    float frequency = 0;
};

LineRenderer& NewLine(std::string name, SceneObject& holder, const LineStyle& style, Vec3 from, Vec3 to)
{
    // A material of its own lets a line take its texture without changing the look of the others.
    const AssetRef<Material> material = MakeAsset<Material>(style.shader);
    material->SetMainTexture(style.texture);

    auto& line = World::Get().CreateObject(std::move(name), holder).AddComponent<LineRenderer>();
    line.SetMaterial(material);
    line.SetTextureMode(LineTextureMode::Tile);
    // The frequency scales the tiling along the line only; across its width the texture stays at
    // 1.
    line.SetTextureScale({style.frequency, 1});
    line.SetWidths(style.width, style.width);
    // Point 0 is the fixed start and point 1 the end, which EvaluateLastLineEndPosition moves
    // later.
    line.SetPositions(std::array{from, to});
    return line;
}

} // namespace

void OneStrokePuzzle::OnUpdate()
{
    EvaluateLastLineEndPosition();
    // Lines copy their width when they are built, so a width changed later reaches them only
    // through this loop.
    if (_updateInPlayMode)
        for (const Ref<LineRenderer>& line : _puzzleLines)
            line->SetWidths(_openLinesWidth, _openLinesWidth);
    if (!World::Get().IsPlaying())
        DrawEdges();
}

void OneStrokePuzzle::DrawOpenSeams()
{
    // The list is emptied before the holder goes, so that OnUpdate has no lines of the old holder
    // left to resize.
    _puzzleLines.clear();
    if (_puzzleLinesHolder)
        _puzzleLinesHolder->DestroyImmediately();
    _puzzleLinesHolder = World::Get().CreateObject("Puzzle Lines Holder", Owner());

    const Ref<OneStrokePuzzleManager> manager = OneStrokePuzzleManager::instance();
    for (const Edge edge : _edges) {
        // Both lines of an edge run between the same two nodes; the mask is told apart by its
        // name, its shader and texture, and its place in the background.
        LineRenderer& mask = NewOpenLine(edge, " Mask", manager->PuzzleLineMask(), _linesToFixTextureMask);
        mask.SetSortingLayer("Background");
        mask.SetSortingOrder(kMaskLineOrder);
        _puzzleLines.emplace_back(mask);
        _puzzleLines.emplace_back(NewOpenLine(edge, "", manager->PuzzleLine(), _linesToFixTexture));
    }
}

LineRenderer& OneStrokePuzzle::NewOpenLine(Edge edge, std::string_view nameSuffix, AssetRef<Shader> shader,
                                           AssetRef<Texture> texture)
{
    const LineStyle style{std::move(shader), std::move(texture), _openLinesWidth, _openLinesTexFrequency};
    return NewLine(fmt::format("Line {}-{}{}", edge.x, edge.y, nameSuffix), *_puzzleLinesHolder, style,
                   PositionOf(edge.x), PositionOf(edge.y));
}

LineRenderer& OneStrokePuzzle::NewLineAtNodePosition(const Node& node)
{
    const LineStyle style{Shader::Find("Unlit/Transparent"), _patchedLinesTexture, _patchedLinesWidth,
                          _patchedLinesTexFrequency};
    // The history must hold at least one node, or at() throws. With nodes 4, 7, 2 the line is
    // named after 2.
    LineRenderer& line = NewLine(fmt::format("Player Line {}", _nodesHistory.at(_nodesHistory.size() - 1)),
                                 *_playerLinesHolder, style, node.Owner().Position(), _playerTransform->Position());
    // A new thread lies over the earlier ones: the first gets 3, the next 4, then 5. The new line
    // must not be in _playerLines yet, as back() has to be the one before it.
    line.SetSortingOrder(_playerLines.empty() ? kFirstSewnLineOrder : _playerLines.back()->SortingOrder() + 1);
    return line;
}

void OneStrokePuzzle::EvaluateLastLineEndPosition()
{
    // The end follows the player only while there is something left to sew. With five edges it
    // moves at four travelled and stays put at five.
    if (!_playerLines.empty() && _travelledEdges.size() < _edges.size() && areAllowedNodesLeft)
        _playerLines.back()->SetPosition(1, _playerTransform->Position());
}

void OneStrokePuzzle::SetOpenLinesStyle(AssetRef<Texture> texture, float lineWidth, float lineFrequency,
                                        AssetRef<Texture> openLinesTextureMask)
{
    _linesToFixTexture = std::move(texture);
    _linesToFixTextureMask = std::move(openLinesTextureMask);
    _openLinesWidth = lineWidth;
    _openLinesTexFrequency = lineFrequency;
}

void OneStrokePuzzle::SetPatchedLinesStyle(AssetRef<Texture> texture, float lineWidth, float lineFrequency)
{
    _patchedLinesTexture = std::move(texture);
    _patchedLinesWidth = lineWidth;
    _patchedLinesTexFrequency = lineFrequency;
}

void OneStrokePuzzle::SetNodesStyle(AssetRef<Sprite> openTexture, AssetRef<Sprite> patchedTexture, float uniformScale,
                                    AssetRef<Sprite> holeMaskTexture)
{
    _openHoleTexture = std::move(openTexture);
    _patchedHoleTexture = std::move(patchedTexture);
    _holeUniformScale = uniformScale;
    _maskHoleTexture = std::move(holeMaskTexture);
    // Unlike the lines, nodes that already exist take the new look at once.
    for (const Ref<Node>& node : _nodes) {
        // A missing node stays in the list until the puzzle is built.
        if (!node)
            continue;
        node->AddOrChangeMask(_maskHoleTexture);
        node->openTexture = _openHoleTexture;
        node->patchedTexture = _patchedHoleTexture;
        node->Owner().SetLocalScale(Vec3(_holeUniformScale));
    }
}

void OneStrokePuzzle::DrawEdges() const
{
    for (const Edge edge : _edges)
        DebugLines::DrawLine(PositionOf(edge.x), PositionOf(edge.y), kGreen);
}
