/// A parsed glTF file. Every way into it checks its bounds, and throws a Failure that names the file.
#pragma once

#include "engine/content/Resources.h"

#include <tiny_gltf.h>

namespace Engine::Gltf {

/// glTF is right-handed; negating x makes it left-handed.
inline constexpr Vec4 MirrorPoint{-1, 1, 1, 1};
inline constexpr Vec4 MirrorRotation{1, -1, -1, 1};

class File {
public:
    explicit File(const ResourceFile& file);

    const tinygltf::Model* operator->() const { return &m_Model; }
    const std::string& Path() const { return m_Source.path; }
    [[noreturn]] void Fail(std::string_view problem) const { m_Source.Fail(problem); }

    /// The entry that one part of the file refers to; `kind` names it in the message.
    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view kind) const {
        if (index < 0 || index >= std::ssize(list))
            Fail(fmt::format("there is no {} {}", kind, index));
        return list[index];
    }

    /// The elements of an accessor with at most four numbers each; those it lacks are taken from `fill`.
    std::vector<Vec4> Vectors(int accessor, Vec4 fill = Vec4(0)) const;
    /// The same, where anything but a finite number is damage.
    std::vector<Vec4> FiniteVectors(int accessor) const;
    std::vector<Mat4> Matrices(int accessor) const;
    std::vector<std::uint32_t> Indices(int accessor) const;
    /// The bytes of the picture's file; none if that is missing.
    std::string ImageBytes(int image) const;

private:
    /// An accessor's numbers, element after element.
    struct Numbers {
        std::size_t width;
        std::vector<double> values;
    };

    Numbers Read(int accessor, std::size_t leastWidth, std::size_t mostWidth) const;
    std::vector<double> ReadView(int view, std::size_t offset, std::size_t count, std::size_t width, int type,
                                 bool normalized) const;
    std::span<const unsigned char> ViewBytes(int view) const;

    ResourceFile m_Source;
    tinygltf::Model m_Model;
};

} // namespace Engine::Gltf
