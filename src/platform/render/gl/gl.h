// What the renderer's own files share. Nothing outside this folder includes it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/renderer.h"

namespace ink {

/// Owns one object of the graphics context.
class GpuObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit GpuObject(Kind kind);
  ~GpuObject();
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;

  unsigned Id() const { return id; }

 private:
  Kind kind;
  unsigned id = 0;
};

/// A linked pair of shaders. Uniforms are set on the program in use.
class GpuProgram {
 public:
  /// `shared` goes before both sources.
  GpuProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view shared = "");

  void Use() const;
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GpuObject program{GpuObject::Kind::Program};
};

/// Vertices on the GPU, with or without indices.
class GpuMesh {
 public:
  struct Attribute {
    int floats = 0;  ///< 0 for a packed colour
    std::size_t offset = 0;
  };

  /// The attributes take the locations from 0 up.
  GpuMesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  void Bind() const;
  /// These two bind the mesh and replace what it held.
  void SetVertices(std::span<const std::byte> bytes) const;
  void SetIndices(std::span<const std::uint32_t> list) const;

 private:
  GpuObject array{GpuObject::Kind::VertexArray};
  GpuObject vertices{GpuObject::Kind::Buffer};
  GpuObject indices{GpuObject::Kind::Buffer};
};

/// A picture with depth and stencil to draw into.
class GpuTarget {
 public:
  /// With 0 samples its colours are a texture.
  GpuTarget(IVec2 size, int samples);

  IVec2 Size() const { return size; }
  void Bind() const;
  void BindTexture() const;
  /// Copies the colours to a corner of another target, or with null of the window.
  void CopyTo(const GpuTarget* other, IVec2 corner = {}) const;

 private:
  IVec2 size;
  GpuObject framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject colors;
  GpuObject depth{GpuObject::Kind::Renderbuffer};
};

/// Gives the bound texture no mip maps and clamped edges.
void SetTextureFilter(bool smooth);
/// Draws from the bound mesh, and counts it.
void DrawTriangles(int firstVertex, int vertexCount, Renderer::Stats& stats);

}  // namespace ink
