#pragma once

#include <filesystem>
#include <map>

#include "engine/reflect/Value.h"

// Scene data. A scene file is a list of nodes; a template file is one node.
//
//     - name: Play
//       active: false                   # default true
//       layer: UI                       # default: the parent's
//       tag: ClearObject
//       rect: {anchor: bottom, at: [0, 160], size: [400, 96]}
//       position: [0, 0, -50]           # with a rect only z counts; `z: -50` says the same
//       rotation: [0, 0, 15]
//       scale: 1.2
//       Image: {sprite: ui/button_rose} # a key with a capital is a component, with its described fields;
//       Button: {}                      # a field's leading underscore may be left out. `Image#2` is a second one.
//       children: [...]
//
// rect: `anchor` is center (default), left, right, top, bottom, top-left, top-right, bottom-left, bottom-right, or it
// stretches: fill, fill-top, fill-bottom, fill-x (across), fill-left, fill-right, fill-y (up and down); or it is
// `[x, y]` or `[minX, minY, maxX, maxY]`. `pivot` is a point name or `[x, y]`; by default the center, but for
// fill-top and its like that edge. `at` leads from the anchor to the pivot, y upward. `size` counts along an axis
// that does not stretch, `margin: [left, bottom, right, top]` (or one number) along one that does.
// `rect: fill` is short for `{anchor: fill}`. A node without `rect` is no widget.
//
// A reference is a path: `.` (this node), `..`, `Panel/Title`, `/Hub/Bar`. When the first name is not a child's, the
// nearest node of that name serves: below this node, then below its parent, and so on upward; so a plain `Title`
// usually does. The field's type picks the component on that node. A template that is instantiated by code can refer
// only to its own nodes.
//
// Templates:
//
//     params: {icon: ui/icons/star, onClick: null}   # with defaults; a value `$icon` anywhere below is replaced
//     rect: {size: [96, 96]}
//     Button: {onClick: $onClick}                    # a key whose parameter is null is left out
//     children: [{name: Icon, rect: fill, Image: {sprite: $icon}}, {name: Body, slot: true, rect: fill}]
//
//     - use: templates/round_button
//       name: Ranking
//       icon: ui/icons/trophy                        # a parameter
//       rect: {anchor: top-right, at: [-72, -220]}   # keys of `rect` and fields of components are laid over the
//       Button: {interactable: false}                # template's root; `Button: null` removes the component
//       override: {Icon: {Image: {color: rose}}}     # likewise for a node inside it, by name or path
//       children: [...]                              # added to the node marked `slot`, or else to the root
//
// A template may itself `use` another. A reference passed as a parameter is looked up from the node where it lands.

namespace Engine {

/// Turns YAML scene data into the plain list of nodes that a `Template` is made from. Throws `DataError`.
class SceneCompiler {
public:
    /// `use: templates/x` reads `assets`/templates/x.yaml.
    explicit SceneCompiler(std::filesystem::path assets = {}) : _assets(std::move(assets)) {}

    /// `path` is relative to the assets, without extension: "scenes/Main".
    Value Compile(const std::string& path);
    Value CompileText(const std::string& yaml, const std::string& fileName = "text");
    /// The paths of the files read so far.
    std::vector<std::string> PathsRead() const;

private:
    const Value& Source(const std::string& path, const Value& user);
    Value CompileRoots(const Value& source);
    Value Expand(const Value& node, int depth);
    Value ExpandUse(const Value& node, int depth);
    void Overlay(Value& node, const Value& changes, int depth);

    std::filesystem::path _assets;
    std::map<std::string, Value> _sources;
};

}  // namespace Engine
