#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Makes the nodes of compiled scene data and sets their fields. Unless they are woken, they go with the builder.
class SceneBuilder {
public:
    /// Throws `DataError`, with a line for each fault.
    SceneBuilder(const Value& nodes, Node* parent, std::function<bool(std::string_view)> knowsText);
    ~SceneBuilder();

    /// Runs the creation steps in tree order. Returns the first root.
    Node& Wake();

private:
    using Accepts = std::function<bool(Object*)>;

    Node& Build(const Value& data, Node* parent);
    void BuildKey(Node& node, const Value& item);
    void ReadFields(std::function<bool(std::string_view)> knowsText);
    Object* Find(Node& from, std::string_view path, const Accepts& accepts) const;
    Object* FindNear(Node& from, std::string_view path, const Accepts& accepts) const;
    Node* Above(const Node& node) const;
    template <class Step>
    void Attempt(Step step);

    std::vector<Node*> _roots;
    std::vector<std::pair<Component*, const Value*>> _fields;
    std::string _faults;
};

}  // namespace Engine
