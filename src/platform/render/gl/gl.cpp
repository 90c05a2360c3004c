/*
 * Wraps the objects of OpenGL ES so that each is made in a constructor and deleted in a
 * destructor, both of which need the context to be current. Programs, meshes and targets are built
 * from these owners. Many calls act on whatever is bound, so the order of binding matters
 * throughout. A shader, link or framebuffer that the driver refuses ends in Fail().
 */
#include "platform/render/gl/gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "platform/base/failure.h"

namespace ink {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view shared, std::string_view source) {
  // The version has to be the first line of a shader, so the shared text, such as a #define, comes
  // after it and before the source that tests it.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", shared, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Filled with zeros, so it reads as an empty string if the driver writes no log; a longer log is
  // cut to fit.
  std::array<char, 512> reason{};
  glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
  glAttachShader(program, shader);
  // A shader that is still attached is only flagged here and goes when its program does.
  glDeleteShader(shader);
  if (compiled == 0) Fail("the graphics driver refused a shader: {}", reason.data());
}

// Attaches to the framebuffer bound at the moment, so the target must be bound first. With 0
// samples the storage is an ordinary single-sampled one.
void AttachRenderbuffer(GLenum attachment, const GpuObject& buffer, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

GpuObject::GpuObject(Kind kind) : kind(kind) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
  }
}

GpuObject::~GpuObject() {
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id);
      break;
    case Kind::Program:
      glDeleteProgram(id);
      break;
  }
}

GpuProgram::GpuProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view shared) {
  AttachShader(program.Id(), GL_VERTEX_SHADER, shared, vertexSource);
  AttachShader(program.Id(), GL_FRAGMENT_SHADER, shared, fragmentSource);
  glLinkProgram(program.Id());
  GLint linked = 0;
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
  if (linked == 0) Fail("the graphics driver could not link a pair of shaders");
}

void GpuProgram::Use() const { glUseProgram(program.Id()); }

// The location comes from this program but the value goes to the one in use, so call Use() first.
// A name the linked shaders don't use has location -1, which GL ignores.
void GpuProgram::Set(const char* uniform, int value) const {
  glUniform1i(glGetUniformLocation(program.Id(), uniform), value);
}

void GpuProgram::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(program.Id(), uniform), 1, &value.x);
}

void GpuProgram::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(program.Id(), uniform), 1, GL_FALSE, &value[0].x);
}

// The vertex array remembers the index buffer and, for each attribute, the vertex buffer bound
// when its pointer was set. Both are therefore bound before the loop, and Bind() alone is enough
// to draw later.
GpuMesh::GpuMesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
  GLuint location = 0;
  for (const auto [floats, offset] : attributes) {
    const bool color = floats == 0;
    glEnableVertexAttribArray(location);
    // Four colour bytes are scaled to 0..1, so 255 arrives as 1.0; the same flag has no effect on
    // floats.
    glVertexAttribPointer(location++, color ? 4 : floats, color ? GL_UNSIGNED_BYTE : GL_FLOAT, GL_TRUE,
                          static_cast<GLsizei>(vertexSize),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  }
}

void GpuMesh::Bind() const { glBindVertexArray(array.Id()); }

void GpuMesh::SetVertices(std::span<const std::byte> bytes) const {
  Bind();
  // The vertex array doesn't hold this binding, so it is made again. The buffer keeps its name
  // when its data is replaced, so the attribute pointers stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::SetIndices(std::span<const std::uint32_t> list) const {
  // Without this the indices would go into the index buffer of whichever mesh was bound last.
  Bind();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), GL_STATIC_DRAW);
}

// Leaves the new target bound, with the viewport set to its size.
GpuTarget::GpuTarget(IVec2 size, int samples)
    : size(size), colors(samples > 0 ? GpuObject::Kind::Renderbuffer : GpuObject::Kind::Texture) {
  Bind();
  if (samples > 0) {
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, colors, GL_RGBA8, size, samples);
  } else {
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetTextureFilter(false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Id(), 0);
  }
  // Depth and colour need the same number of samples, or the framebuffer is incomplete.
  AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, depth, GL_DEPTH24_STENCIL8, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fail("the graphics driver cannot draw a picture of {}x{}", size.x, size.y);
  }
}

void GpuTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glViewport(0, 0, size.x, size.y);
}

void GpuTarget::BindTexture() const { glBindTexture(GL_TEXTURE_2D, colors.Id()); }

// A 200x100 picture copied to corner (10, 20) fills x 10..210 and y 20..120. With samples the
// corner must stay at 0, since ES resolves only between equal rectangles. Both framebuffer
// bindings change, so bind a target again before drawing.
void GpuTarget::CopyTo(const GpuTarget* other, IVec2 corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other != nullptr ? other->framebuffer.Id() : 0);
  const IVec2 end = corner + size;
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Works on the texture bound to the active unit, so bind it first.
void SetTextureFilter(bool smooth) {
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

// The count is in vertices, three to a triangle; instanced draws don't come through here and are
// counted by their caller.
void DrawTriangles(int firstVertex, int vertexCount, Renderer::Stats& stats) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  ++stats.drawCalls;
  stats.triangles += vertexCount / 3;
}

}  // namespace ink
