/*
 * Runs a texture's block through an interpreter whose statements draw into one shared image. The
 * constructor does all the work: it registers the statements, checks the size, makes the image and
 * runs the block, after which Take hands the image over. Pixels are painted straight into the
 * image, while text and models are first drawn on a layer of their own, which can be outlined
 * before it is pasted. Later statements therefore cover earlier ones.
 */
#include "bake/texture/TextureBuilder.h"

#include "bake/geometry/Solids.h"
#include "bake/language/Interpreter.h"
#include "bake/raster/Lettering.h"
#include "bake/raster/Studio.h"

namespace Bake {
namespace {

constexpr float LongestSide = 2048;
constexpr glm::vec4 Ink(0.08f, 0.05f, 0.1f, 1);

class TextureBuilder {
public:
    // The statements capture this builder, so it must stay where it is while the block runs.
    TextureBuilder(const Output& output, ModelStore& models) : m_Interpreter(output), m_Models(models) {
        m_Interpreter.Add("pixels", {}, [this](Call& call) { ForEachPixel(call.TakeBlock()); });
        m_Interpreter.Add("paint", {"color", "alpha"}, [this](Call& call) { Paint(call); });
        m_Interpreter.Add("text", {"text", "height"}, [this](Call& call) { Write(call); });
        m_Interpreter.Add("draw", {"model"}, [this](Call& call) { Photograph(call); });
        m_Interpreter.RunOutput(output, [this](Call& call) {
            const auto size = call.Get<glm::vec2>("size");
            // Any side that clamping changes is out of range: (4096, 512) becomes (2048, 512) and
            // is refused. The message spells the limit out, so change both together.
            if (size != glm::clamp(size, 1.0f, LongestSide))
                throw std::invalid_argument("size must be from 1 to 2048");
            m_Image = Image(size);
            m_Interpreter.Run(call.TakeBlock());
        });
    }

    // Moves the image out, so it can be taken only once.
    Image Take() { return std::move(m_Image); }

private:
    void ForEachPixel(const Block& block) {
        for (int y = 0; y < m_Image.Size().y; ++y)
            for (int x = 0; x < m_Image.Size().x; ++x)
                m_Interpreter.InScope([&] {
                    m_Pixel = {x, y};
                    // Samples the middle of a pixel. In an image 4 wide, the first column has u =
                    // 0.125 and x = -0.75.
                    const glm::vec2 share = (glm::vec2(x, y) + 0.5f) / glm::vec2(m_Image.Size());
                    const glm::vec2 centered(2 * share.x - 1, 1 - 2 * share.y);
                    m_Interpreter.Set("u", share.x);
                    // Rows count downwards, but v and y grow upwards.
                    m_Interpreter.Set("v", 1 - share.y);
                    m_Interpreter.Set("x", centered.x);
                    m_Interpreter.Set("y", centered.y);
                    // Each axis is scaled by its own side, so r = 1 is an ellipse touching the
                    // edges, and corners come close to 1.41.
                    m_Interpreter.Set("r", glm::length(centered));
                    // The swapped arguments make 0 point up and 90 to the right.
                    m_Interpreter.Set("angle", glm::degrees(std::atan2(centered.x, centered.y)));
                    m_Interpreter.Run(block);
                });
        // From here on paint is refused again.
        m_Pixel.reset();
    }

    void Paint(Call& call) {
        if (!m_Pixel)
            throw std::invalid_argument("paint belongs inside pixels { }");
        // The two alphas multiply: 0.5 in the color and 0.5 given apart make 0.25.
        const glm::vec4 color = call.Get<glm::vec4>("color") * glm::vec4(1, 1, 1, call.Get("alpha", 1.0f));
        m_Image.Blend(m_Pixel->x, m_Pixel->y, glm::clamp(color, 0.0f, 1.0f));
    }

    void AddLayer(Call& call, const Image& layer) {
        m_Image.Paste(layer.Outlined(call.GetWithin("outline", 0, 0, 16), call.Get("ink", Ink)), {0, 0});
    }

    void Write(Call& call) {
        const auto colors = call.GetSeveral<glm::vec4>("color");
        Image letters = DrawText(call.Need("text").ToString(), call.GetCount("height", m_Image.Size().y, 4, 1024),
                                 glm::vec4(1), call.Get("title", false) ? Typeface::Title : Typeface::Text);
        // The letters are drawn white so that multiplying gives the gradient's own colors. The top
        // row takes the gradient at 1, and lower rows fall towards 0.
        for (int y = 0; y < letters.Size().y; ++y)
            for (int x = 0; x < letters.Size().x; ++x)
                letters.At(x, y) *= Gradient(colors, 1 - static_cast<float>(y) / letters.Size().y);
        const glm::vec2 at = call.Get("at", glm::vec2(0.5f));
        Image layer(m_Image.Size());
        // Centres the letters on the point. In an image of 200 by 100, (0.5, 0.75) is pixel (100,
        // 25), so letters of 60 by 20 start at (70, 15).
        layer.Paste(letters, glm::ivec2(glm::vec2(at.x, 1 - at.y) * glm::vec2(m_Image.Size())) - letters.Size() / 2);
        AddLayer(call, layer);
    }

    void Photograph(Call& call) {
        constexpr int Oversampling = 3;
        const Model& model = m_Models.Get(*m_Interpreter.Visible().FindModels(call.Get<std::string>("model"))[0]);
        const auto clip = call.GetIfGiven<std::string>("clip");
        const Mesh mesh = clip ? model.Posed(model.FindClip(*clip), call.Get("time", 0.0f)) : model.mesh;

        // Measured after posing, so the default view follows the pose and not the rest shape.
        const Bounds bounds = mesh.Measure();
        Camera camera{.target = call.Get("look", bounds.Center())};
        // Stands back until a length of span at the target fills the field of view; the default is
        // the diagonal of the bounds.
        const float distance =
            call.Get("span", glm::length(bounds.Size())) / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
        const glm::vec2 from = call.Get("from", glm::vec2(20, 10));
        // The minus sign makes a positive second angle raise the camera.
        camera.position = camera.target + FromEuler({-from.y, from.x, 0}) * glm::vec3(0, 0, distance);

        Studio studio(m_Image.Size(), Oversampling, camera, Studio::KeyLightFor(camera));
        // Turns the model about the point looked at, so that point stays in place in the picture.
        const glm::mat4 turn = Compose(camera.target, FromEuler(call.Get("turn", glm::vec3(0))), glm::vec3(1));
        studio.Draw(mesh, {call.Get("rim", 0.3f), model.translucent}, glm::translate(turn, -camera.target));
        AddLayer(call, studio.Develop());
    }

    Interpreter m_Interpreter;
    ModelStore& m_Models;
    Image m_Image;
    // Set only while a pixels block runs, which is how paint knows where it is.
    std::optional<glm::ivec2> m_Pixel;
};

} // namespace

Image BuildTexture(const Output& output, ModelStore& models) { return TextureBuilder(output, models).Take(); }

} // namespace Bake
