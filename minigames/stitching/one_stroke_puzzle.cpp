/*
 * Holds the graph of holes and seams and the rules for sewing it in one stroke. The nodes'
 * neighbour lists are the source, from which the seams are derived; both refer to nodes by
 * position, so removing a node means renumbering. A trigger from a node either begins the stroke
 * or tries to sew a seam from the last hole in the history. During a stroke the history holds one
 * more entry than the travelled seams, and until the win there is also one more line than seams,
 * the last being still drawn. Undo relies on both.
 */
#include "minigames/stitching/one_stroke_puzzle.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

void OneStrokePuzzle::Describe(Type<OneStrokePuzzle>& type)
{
    using Self = OneStrokePuzzle;
    type.Field("_nodes", &Self::_nodes)
        .Field("_updateInPlayMode", &Self::_updateInPlayMode)
        .Field("warning", &Self::warning)
        .Field("_linesToFixTexture", &Self::_linesToFixTexture)
        .Field("_linesToFixTextureMask", &Self::_linesToFixTextureMask)
        .Field("_openLinesWidth", &Self::_openLinesWidth)
        .Field("_openLinesTexFrequency", &Self::_openLinesTexFrequency)
        .Field("_patchedLinesTexture", &Self::_patchedLinesTexture)
        .Field("_patchedLinesWidth", &Self::_patchedLinesWidth)
        .Field("_patchedLinesTexFrequency", &Self::_patchedLinesTexFrequency)
        .Field("_openHoleTexture", &Self::_openHoleTexture)
        .Field("_patchedHoleTexture", &Self::_patchedHoleTexture)
        .Field("_maskHoleTexture", &Self::_maskHoleTexture)
        .Field("_holeUniformScale", &Self::_holeUniformScale)
        .Field("onPlayerWins", &Self::onPlayerWins)
        .Field("onPlayerEntersPuzzle", &Self::onPlayerEntersPuzzle)
        .Field("onDeadEnd", &Self::onDeadEnd);
}

bool OneStrokePuzzle::DoesEdgeExist(int nodeIndexA, int nodeIndexB, const std::vector<Edge>& edges)
{
    return std::any_of(edges.begin(), edges.end(), [&](const Edge& edge) {
        // Sorting both pairs makes the direction irrelevant: a seam {3, 1} matches a question
        // about 1 and 3.
        return std::minmax(edge.x, edge.y) == std::minmax(nodeIndexA, nodeIndexB);
    });
}

void OneStrokePuzzle::OnStarted()
{
    // Building comes first because joining gives each node the sprite renderer that Reset draws
    // the open hole with.
    BuildPuzzle();
    Reset();
}

void OneStrokePuzzle::BuildPuzzle()
{
    EvaluatePuzzle();
    // The evaluation takes out one missing node at a time; the seams of any others are already gone.
    if (IndexOf(nullptr) >= 0)
        Log::Error("{}: some of its nodes no longer exist, and it is built without them", Path());
    for (const Ref<Node>& node : _nodes)
        if (node)
            node->JoinPuzzle(*this);
    DrawOpenSeams();
}

void OneStrokePuzzle::EvaluatePuzzle()
{
    // It is a position in the list, which may shift below.
    _nextNode.reset();
    if (const int missing = IndexOf(nullptr); missing >= 0)
        ForgetNodeAt(missing);

    _edges.clear();
    const int count = static_cast<int>(_nodes.size());
    for (int i = 0; i < count; ++i) {
        if (!_nodes[i])
            continue;
        Node& node = *_nodes[i];
        // A seam to a node that no longer exists could never be sewn.
        std::erase_if(node.neighboursIndex,
                      [&](int neighbour) { return neighbour < 0 || neighbour >= count || !_nodes[neighbour]; });
        node.Owner().SetName(fmt::format("Node {}", i));
        node.Owner().SetSiblingIndex(i);
        // Each seam is taken from its higher end only, so two nodes that list each other yield one
        // seam: 0 and 2 give {2, 0}. If just the lower node lists the other, there is no seam.
        for (const int neighbour : node.neighboursIndex)
            if (neighbour < i)
                _edges.push_back({i, neighbour});
    }
}

void OneStrokePuzzle::RemoveNode(Ref<Node> nodeToRemove)
{
    if (const int index = nodeToRemove ? IndexOf(nodeToRemove) : -1; index >= 0) {
        // Copied now, since the log line comes after the object is destroyed.
        const std::string name = nodeToRemove->Owner().Name();
        nodeToRemove->neighboursIndex.clear();
        ForgetNodeAt(index);
        nodeToRemove->Owner().DestroyImmediately();
        Log::Info("Removed selected node {} from graph", name);
    }
    // Runs even when nothing was removed, and brings names, sibling order and seams in line with
    // the current list.
    EvaluatePuzzle();
}

int OneStrokePuzzle::IndexOf(Ref<Node> node) const
{
    const auto found = std::find(_nodes.begin(), _nodes.end(), node);
    return found == _nodes.end() ? -1 : static_cast<int>(found - _nodes.begin());
}

// Keeps the neighbour lists pointing at the same nodes after the list closes up. Forgetting node 2
// turns the neighbours {1, 2, 4} into {1, 3}.
void OneStrokePuzzle::ForgetNodeAt(int index)
{
    _nodes.erase(_nodes.begin() + index);
    for (const Ref<Node>& node : _nodes) {
        if (!node)
            continue;
        std::vector<int>& neighbours = node->neighboursIndex;
        if (const auto found = std::find(neighbours.begin(), neighbours.end(), index); found != neighbours.end())
            neighbours.erase(found);
        for (int& neighbour : neighbours)
            if (neighbour > index)
                --neighbour;
    }
}

void OneStrokePuzzle::Reset()
{
    _nextNode.reset();
    // An empty history is what lets the next hole touched begin a new stroke.
    _nodesHistory.clear();
    _travelledEdges.clear();
    _playerTransform = World::Get().FindWithTag("Player");

    _playerLines.clear();
    if (_playerLinesHolder)
        _playerLinesHolder->Destroy();
    _playerLinesHolder = World::Get().CreateObject("Player lines holder", Owner());

    for (const Ref<Node>& node : _nodes)
        if (node)
            node->CreateHole();
}

void OneStrokePuzzle::OnNodeTriggerEnter(Node& triggeredNode)
{
    const int reached = IndexOf(triggeredNode);
    // Any hole may be the start, as there is nothing yet to be a neighbour of.
    if (_nodesHistory.empty()) {
        BeginStroke(reached);
        return;
    }

    const int current = _nodesHistory.back();
    const std::vector<int>& neighbours = _nodes.at(current)->neighboursIndex;
    if (std::find(neighbours.begin(), neighbours.end(), reached) == neighbours.end()) {
        Log::Info("triggered node isn’t a neighbour of current node");
        return;
    }

    _nextNode = reached;
    _playerTransform->SetPosition(PositionOf(reached));
    // A seam already sewn in either direction adds nothing, so the history and the travelled seams
    // grow together.
    if (DoesEdgeExist(current, reached, _edges) && !DoesEdgeExist(current, reached, _travelledEdges))
        Sew(current, reached);
}

void OneStrokePuzzle::BeginStroke(int nodeIndex)
{
    Node& node = *_nodes.at(nodeIndex);
    Log::Info("Player is at beginning of graph");
    _nodesHistory.push_back(nodeIndex);
    _playerLines.emplace_back(NewLineAtNodePosition(node));
    // Needs the history entry above, as it reads the last one.
    PlaceTokenAtCurrentNode();
    areAllowedNodesLeft = true;
    node.PatchHole();
    onPlayerEntersPuzzle.Raise();
    onCheckpointValid.Raise(node);
}

// Expects a seam between the two holes that has not been sewn yet; OnNodeTriggerEnter checks this.
void OneStrokePuzzle::Sew(int from, int to)
{
    Node& node = *_nodes.at(to);
    // Pins the free end of the line being drawn to the hole just reached.
    _playerLines.back()->SetPosition(1, PositionOf(to));
    _travelledEdges.push_back({from, to});
    _nodesHistory.push_back(to);

    // No seam is travelled twice, so equal counts mean all are sewn: a ring of 4 holes with 4
    // seams is won on the fourth, back at the first hole.
    if (_travelledEdges.size() == _edges.size()) {
        Log::Info("Player wins!");
        onPlayerWins.Raise();
    } else {
        // Asked after the new seam is recorded, or the way just come would count as a way on.
        areAllowedNodesLeft = HasOpenSeam(to);
        if (areAllowedNodesLeft)
            onCheckpointValid.Raise(node);
        else
            onDeadEnd.Raise();
        // The next line starts at this hole. A win skips this, as there is nothing left to draw.
        _playerLines.emplace_back(NewLineAtNodePosition(node));
    }
    node.PatchHole();
}

// Looks at the neighbours not yet joined by a travelled seam. If hole 1 has neighbours 0 and 2 and
// was reached from 0, the seam to 2 is still open.
bool OneStrokePuzzle::HasOpenSeam(int nodeIndex) const
{
    const std::vector<int>& neighbours = _nodes.at(nodeIndex)->neighboursIndex;
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [&](int neighbour) { return !DoesEdgeExist(nodeIndex, neighbour, _travelledEdges); });
}

void OneStrokePuzzle::Undo()
{
    Log::Info("undoing");
    // The winning step adds no line, so there would be none to take up again.
    if (_nodesHistory.size() < 2 || _travelledEdges.size() == _edges.size())
        return;

    const int left = _nodesHistory.back();
    _nodesHistory.pop_back();
    const int current = _nodesHistory.back();
    if (DoesEdgeExist(left, current, _travelledEdges)) {
        // The seam between the last two holes in the history is the latest one travelled, so it is
        // at the back.
        _travelledEdges.pop_back();
        // The last line is the unfinished one from the hole being left, and the one before it is
        // the seam to take back. With at least one seam sewn there are at least two lines.
        const auto sewnLine = _playerLines.end() - 2;
        (*sewnLine)->Owner().SetActive(false);
        _playerLines.erase(sewnLine);
        // The unfinished line is kept and now runs from the hole returned to up to the token.
        _playerLines.back()->SetPositions(std::array{PositionOf(current), _playerTransform->Position()});
    }
    _nextNode.reset();
    _nodes.at(left)->CreateHole();
    // The seam just taken back is open again, so there is at least one way on.
    areAllowedNodesLeft = true;
}

void OneStrokePuzzle::PlaceTokenAtCurrentNode()
{
    if (!_nodesHistory.empty())
        _playerTransform->SetPosition(PositionOf(_nodesHistory.back()));
}
