#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "minigames/stitching/node.h"

#include <optional>

/// A seam between two positions in a puzzle's list of nodes.
struct Edge {
    int x = 0;
    int y = 0;
};

/// Holes joined by seams, each of which the token must sew once, in one stroke.
/// The graph and the rules are in one_stroke_puzzle.cpp, and what is drawn in one_stroke_puzzle_lines.cpp.
class OneStrokePuzzle : public engine::Component {
public:
    using Lines = std::vector<engine::Ref<engine::LineRenderer>>;

    static void Describe(engine::Type<OneStrokePuzzle>& type);
    /// In either direction.
    static bool DoesEdgeExist(int nodeIndexA, int nodeIndexB, const std::vector<Edge>& edges);

    const std::vector<engine::Ref<Node>>& Nodes() const { return _nodes; }
    /// Each open seam's mask line, followed by its own.
    const Lines& PuzzleLines() const { return _puzzleLines; }
    /// The sewn lines. The last is the one being drawn.
    const Lines& PlayerLines() const { return _playerLines; }

    void BuildPuzzle();
    /// Repairs the neighbour lists, names and orders the nodes, and works out the seams.
    void EvaluatePuzzle();

    void OnNodeTriggerEnter(Node& triggeredNode);
    void Reset();
    /// Takes back the last seam, but never the first hole.
    void Undo();
    /// Does nothing before the stroke has begun.
    void PlaceTokenAtCurrentNode();

    engine::LineRenderer& NewLineAtNodePosition(const Node& node);
    void EvaluateLastLineEndPosition();

    void SetOpenLinesStyle(engine::AssetRef<engine::Texture> texture, float lineWidth, float lineFrequency,
                           engine::AssetRef<engine::Texture> openLinesTextureMask);
    void SetPatchedLinesStyle(engine::AssetRef<engine::Texture> texture, float lineWidth, float lineFrequency);
    void SetNodesStyle(engine::AssetRef<engine::Sprite> openTexture, engine::AssetRef<engine::Sprite> patchedTexture,
                       float uniformScale, engine::AssetRef<engine::Sprite> holeMaskTexture);

    // Authoring aids.

    void RemoveNode(engine::Ref<Node> nodeToRemove);
    void DrawEdges() const;

    engine::Event<> onPlayerWins;
    engine::Event<> onPlayerEntersPuzzle;
    /// A hole was reached from which a seam is still open.
    engine::Event<Node&> onCheckpointValid;
    /// A hole was reached from which none is, while others remain.
    engine::Event<> onDeadEnd;

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    int IndexOf(engine::Ref<Node> node) const;
    engine::Vec3 PositionOf(int nodeIndex) const { return _nodes.at(nodeIndex)->Owner().Position(); }
    void ForgetNodeAt(int index);
    void BeginStroke(int nodeIndex);
    void Sew(int from, int to);
    bool HasOpenSeam(int nodeIndex) const;

    void DrawOpenSeams();
    engine::LineRenderer& NewOpenLine(Edge edge, std::string_view nameSuffix, engine::AssetRef<engine::Shader> shader,
                                      engine::AssetRef<engine::Texture> texture);

    std::vector<engine::Ref<Node>> _nodes;
    /// `x` is the larger position.
    std::vector<Edge> _edges;
    /// `x` is the node left.
    std::vector<Edge> _travelledEdges;

    bool _updateInPlayMode = false;
    std::string warning = "These settings are overriden by the puzzle manager";
    engine::AssetRef<engine::Texture> _linesToFixTexture;
    engine::AssetRef<engine::Texture> _linesToFixTextureMask;
    float _openLinesWidth = 0.3F;
    float _openLinesTexFrequency = 0.3F;
    engine::AssetRef<engine::Texture> _patchedLinesTexture;
    float _patchedLinesWidth = 0.35F;
    float _patchedLinesTexFrequency = 0.3F;
    engine::AssetRef<engine::Sprite> _openHoleTexture;
    engine::AssetRef<engine::Sprite> _patchedHoleTexture;
    engine::AssetRef<engine::Sprite> _maskHoleTexture;
    float _holeUniformScale = 0;

    engine::Ref<engine::SceneObject> _puzzleLinesHolder;
    engine::Ref<engine::SceneObject> _playerLinesHolder;
    Lines _puzzleLines;
    Lines _playerLines;
    engine::Ref<engine::SceneObject> _playerTransform;
    std::optional<int> _nextNode;
    std::vector<int> _nodesHistory;
    bool areAllowedNodesLeft = false;
};
