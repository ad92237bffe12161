/*
 * Runs a model's recipe and collects its mesh, skeleton, lights, attachments and clips. The
 * constructor of ModelBuilder registers the commands and runs the output, whose Build step shades
 * and scales the result before Take moves it out. Groups and the like change m_Style while their
 * block runs, and shapes, joints, limbs and lights read their placement from it. ModelStore keeps
 * finished models, so that several threads can ask for the same one and have it built once.
 */
#include "bake/model/ModelBuilder.h"

#include "bake/model/Choreographer.h"
#include "bake/model/ShapeCommands.h"
#include "bake/model/Surface.h"
#include "bake/raster/DepthMap.h"

namespace Bake {
namespace {

/// Shade is a cool colour and never black.
constexpr glm::vec3 ShadeTint(0.22f, 0.2f, 0.32f);

// Blends towards the tint and leaves alpha alone. An amount of 0.5 multiplies red by 0.61 where
// nothing glows, while a glow of 1 cancels the shade altogether.
void Darken(Vertex& vertex, float amount) {
    vertex.color *= glm::vec4(glm::mix(glm::vec3(1), ShadeTint, glm::clamp(amount * (1 - vertex.glow), 0.0f, 1.0f)), 1);
}

// Darkens hidden vertices first, then those near the ground. Grounding is strongest at y = 0 and
// fades out at 55% of the height, so at 1.1 for a model 2 high. The floor on the height keeps the
// fade from having no width.
void Shade(Mesh& mesh, float occlusion, float grounding) {
    const float height = std::max(mesh.Measure().max.y, 1e-3f);
    if (occlusion > 0) {
        const std::vector<float> hidden = MeasureOcclusion(mesh);
        for (std::size_t index = 0; index < hidden.size(); ++index)
            Darken(mesh.vertices[index], hidden[index] * occlusion);
    }
    for (Vertex& vertex : mesh.vertices)
        Darken(vertex, grounding * (1 - glm::smoothstep(0.0f, 0.55f * height, vertex.position.y)));
}

// Runs after the clips are sampled, so the stored frames must be scaled along with the skeleton;
// otherwise an animated joint would fall back to its unscaled place.
void Scale(Model& model, float factor) {
    model.skeleton.Scale(factor);
    for (Vertex& vertex : model.mesh.vertices)
        vertex.position *= factor;
    for (PointLight& light : model.lights)
        light.position *= factor;
    for (Attachment& attachment : model.attachments)
        attachment.position *= factor;
    for (Clip& clip : model.clips)
        for (Clip::Frame& frame : clip.frames)
            for (JointTransform& joint : frame)
                joint.position *= factor;
}

class ModelBuilder {
public:
    explicit ModelBuilder(const Output& output) : m_Interpreter(output), m_Model{output.name} {
        for (const ShapeCommand& shape : ShapeCommands())
            m_Interpreter.Add(shape.name, shape.arguments, [&](Call& call) { AddShape(call, shape.make(call)); });
        m_Interpreter.WrapParts([this](Call& call, const Action& body) { Styled(call, body); });
        m_Interpreter.Add("group", {}, [this](Call& call) { Styled(call, [&] { RunBlock(call); }); });
        m_Interpreter.Add("mirror", {}, [this](Call& call) { Mirror(call); });
        m_Interpreter.Add("around", {"count"}, [this](Call& call) { Around(call); });
        m_Interpreter.Add("joint", {"name", "at", "parent"}, [this](Call& call) { AddJoint(call); });
        m_Interpreter.Add("limb", {"end"}, [this](Call& call) { AddLimb(call); });
        m_Interpreter.Add("light", {"color", "range"}, [this](Call& call) { AddLight(call); });
        m_Interpreter.Add("attach", {"template"}, [this](Call& call) {
            m_Model.attachments.push_back({call.Get<std::string>("template"), PlaceOption(call)});
        });
        // Must come last, since it runs the recipe and needs all commands registered.
        m_Interpreter.RunOutput(output, [this](Call& call) { Build(call); });
    }

    Model Take() { return std::move(m_Model); }

private:
    using Action = Interpreter::Action;

    /// What a group hands down to the shapes in it.
    struct Style {
        glm::mat4 transform{1};
        Surface surface;
        // True under an odd number of mirrored sides; Sided then swaps joint names for those of
        // the opposite side.
        bool mirrored = false;
    };

    void Build(Call& call) {
        m_Model.translucent = call.Get("translucent", false);
        m_Interpreter.Run(call.TakeBlock());
        if (m_Model.mesh.triangles.empty())
            throw std::invalid_argument("the model has no shape");
        // Used as a factor: the defaults are 0.6 and 0.3 for a solid model and 0 for a translucent
        // one, and the recipe can still override both.
        const bool solid = !m_Model.translucent;
        Shade(m_Model.mesh, call.Get("occlusion", 0.6f * solid), call.Get("grounding", 0.3f * solid));
        Scale(m_Model, call.Get("scale", 1.0f));
    }

    void RunBlock(Call& call) {
        m_Interpreter.InScope([&] { m_Interpreter.Run(call.TakeBlock()); });
    }

    // Lets one mirrored block name the joints of both sides.
    std::string Sided(const std::string& name) const { return m_Style.mirrored ? OppositeName(name) : name; }

    glm::vec3 PlaceOption(Call& call) const { return TransformPoint(m_Style.transform, call.Get("at", glm::vec3(0))); }

    int JointOption(Call& call, std::string_view option) const {
        const auto name = call.GetIfGiven<std::string>(option);
        return name ? m_Model.skeleton.IndexOf(Sided(*name)) : Skeleton::None;
    }

    // Options that are not given keep what the surrounding group set. A new colour drops inherited
    // bands, so it has to be read before `bands`, or it would clear those of the same call.
    void ReadSurface(Call& call, Surface& surface) const {
        if (call.Find("color")) {
            surface.colors = call.GetSeveral<glm::vec4>("color");
            surface.bands.clear();
        }
        if (call.Find("bands"))
            surface.bands = call.GetSeveral<glm::vec4>("bands");
        if (call.Find("top"))
            surface.top = call.Get<glm::vec4>("top");
        surface.vary = call.Get("vary", surface.vary);
        surface.glow = call.GetWithin("glow", surface.glow, 0, 1);
        surface.smooth = call.Get("smooth", surface.smooth);
        surface.lift = call.Get("lift", surface.lift);
        if (call.Find("on")) {
            // The given joints replace the inherited ones instead of joining them.
            surface.joints.clear();
            for (const std::string& name : call.GetSeveral<std::string>("on"))
                surface.joints.push_back(m_Model.skeleton.IndexOf(Sided(name)));
        }
    }

    /// Runs the action under the call's placement and surface options.
    void Styled(Call& call, const Action& action) {
        // The whole style is put back afterwards, so nothing set here reaches the siblings that
        // follow. The placement is multiplied on the right and thus acts within the outer group's
        // space.
        const Style outer = m_Style;
        m_Style.transform *= Compose(call.Get("at", glm::vec3(0)), FromEuler(call.Get("turn", glm::vec3(0))),
                                     call.Get("scale", glm::vec3(1)));
        ReadSurface(call, m_Style.surface);
        action();
        m_Style = outer;
    }

    // Runs the block twice, the second time with x negated. The flip sits outside the call's own
    // placement, so `at` (1, 0, 0) puts the copies at x = 1 and x = -1. A mirror inside a mirrored
    // side flips the names back.
    void Mirror(Call& call) {
        for (const float side : {1.0f, -1.0f}) {
            const Style outer = m_Style;
            m_Style.transform = glm::scale(m_Style.transform, {side, 1, 1});
            m_Style.mirrored ^= side < 0;
            Styled(call, [&] { RunBlock(call); });
            m_Style = outer;
        }
    }

    void Around(Call& call) {
        const int count = call.GetCount("count", -1, 0, 360);
        const Block& block = call.TakeBlock();
        Styled(call, [&] {
            // Each copy turns from this fixed start, not from the copy before it. A count of 4
            // gives 0, 90, 180 and 270 degrees.
            const glm::mat4 center = m_Style.transform;
            for (int index = 0; index < count; ++index) {
                m_Style.transform = glm::rotate(center, glm::two_pi<float>() * index / count, Up);
                m_Interpreter.InScope([&] {
                    m_Interpreter.Set("index", static_cast<float>(index));
                    m_Interpreter.Run(block);
                });
            }
        });
    }

    void AddShape(Call& call, Shape shape) {
        // Shapes without their own progress get it from their height, 0 at the bottom and 1 at the
        // top. It is taken before the steps below move the points, and a flat shape gets 0
        // throughout because the divisor is never 0.
        if (shape.progress.empty()) {
            const Bounds bounds = shape.Measure();
            for (const glm::vec3& point : shape.points)
                shape.progress.push_back((point.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f));
        }
        shape.Taper(call.Get("taper", glm::vec2(1)));
        shape.Twist(call.Get("twist", 0.0f));
        shape.Bend(call.Get("bend", 0.0f));
        if (const auto noise = call.GetIfGiven<float>("noise"))
            shape.Roughen(*noise, 100.0f * m_Interpreter.Dice().InCube());
        // The placement is applied last and inside Styled, where m_Style already includes this
        // call's own options. The shape is therefore bent and roughened in its own space.
        Styled(call, [&] {
            shape.Transform(m_Style.transform);
            AppendShape(m_Model.mesh, shape, m_Style.surface, m_Model.skeleton, m_Interpreter.Dice());
        });
    }

    void AddJoint(Call& call) {
        if (m_Choreographer.HasBegun())
            throw std::invalid_argument("all joints come before the first pose or clip");
        m_Model.skeleton.AddJoint({Sided(call.Get<std::string>("name")), JointOption(call, "parent"),
                                   TransformPoint(m_Style.transform, call.Get<glm::vec3>("at"))});
    }

    // The bend is a direction, so it takes the turn and scale of the group but not its shift.
    // Without a `space` option the limb falls back to joint 0.
    void AddLimb(Call& call) {
        m_Model.skeleton.AddLimb(
            {m_Model.skeleton.IndexOf(Sided(call.Get<std::string>("end"))), std::max(JointOption(call, "space"), 0),
             glm::mat3(m_Style.transform) * call.Get<glm::vec3>("bend"), JointOption(call, "grip")});
    }

    void AddLight(Call& call) {
        m_Model.lights.push_back(
            {PlaceOption(call), call.Get<glm::vec3>("color"), call.GetWithin("range", 0, 0.1f, 100)});
    }

    Interpreter m_Interpreter;
    Model m_Model;
    // Declared after the interpreter and the model because it is built from references to both.
    Choreographer m_Choreographer{m_Interpreter, m_Model};
    Style m_Style;
};

} // namespace

Model BuildModel(const Output& output) { return ModelBuilder(output).Take(); }

// The outer lock covers just the lookup, so different outputs can be built at the same time, while
// a second caller for the same output waits on its entry. The key is the output's address, so the
// output must stay in place. If building throws, the entry stays empty and the next call tries
// again.
const Model& ModelStore::Get(const Output& output) {
    std::unique_lock entriesLock(m_Mutex);
    Entry& entry = m_Entries[&output];
    entriesLock.unlock();

    const std::scoped_lock lock(entry.mutex);
    if (!entry.model)
        entry.model = BuildModel(output);
    return *entry.model;
}

} // namespace Bake
