/*
 * Draws a scene through OpenGL into an offscreen buffer, copies the result to the window and can
 * hand the same picture back as pixels. Draw gathers a DrawList, then goes through solid meshes,
 * see-through meshes, world sprites and the canvas, changing depth and blend state between them.
 * GPU copies of meshes and textures are made the first time they are drawn, kept under their
 * serial numbers and dropped once the originals are gone. The OpenGL context must be current
 * during construction, every draw or read, and destruction.
 */
#include "engine/render/GlRenderer.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/DebugLog.h"
#include "engine/render/DrawList.h"

namespace zorvex {
namespace {

// The attribute pointers below give fixed float counts and offsets into these structs, so padding
// or a new field would shift what the shaders read. The sums are 3 + 3 + 2 for a mesh vertex, 16 +
// 4 for an instance and 3 + 2 + 4 for a quad vertex.
static_assert(sizeof(MeshVertex) == 8 * sizeof(float), "mesh vertices are uploaded as they are");
static_assert(sizeof(MeshInstance) == 20 * sizeof(float), "instances are uploaded as they are");
static_assert(sizeof(QuadVertex) == 9 * sizeof(float), "quad vertices are uploaded as they are");

// One shader for every lit mesh, drawn instanced: each instance brings its
// placement and its colour.
const char* const LIT_VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // For a placement made of rotation and scale, M (n / s^2) is its inverse
  // transpose applied to n: normals stay square to stretched faces.
  vec3 s2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-12)));
  vWorld = world.xyz;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// The texel already carries its own alpha in its colour, so only the instance's alpha is
// multiplied in at the end; the output is premultiplied, as the blend function in Draw expects.
// Shininess sets both the tightness and the strength of the highlight: 0.5 gives the exponent 36
// and half strength. The diffuse test keeps highlights off faces turned away from the light.
const char* const LIT_FRAGMENT = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform float uShininess;
uniform int uUnlit;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);  // premultiplied
  vec3 base = texel.rgb * vColor.rgb;
  float alpha = texel.a * vColor.a;
  if (uUnlit != 0) {
    fragColor = vec4(base * vColor.a, alpha);
    return;
  }
  vec3 n = normalize(vNormal);
  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 colour = base * (uAmbient + uLightColor * diffuse);
  if (uShininess > 0.0 && diffuse > 0.0) {
    vec3 toEye = normalize(uEye - vWorld);
    vec3 halfway = normalize(toLight + toEye);
    colour += uLightColor * pow(max(dot(n, halfway), 0.0), mix(8.0, 64.0, uShininess)) * uShininess;
  }
  fragColor = vec4(colour * vColor.a, alpha);
}
)";

// One shader for world sprites and screen images: texture times colour.
const char* const QUAD_VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The tint is not premultiplied when it arrives, so it is made so here. A white texel under a red
// tint with alpha 0.5 gives (0.5, 0, 0, 0.5).
const char* const QUAD_FRAGMENT = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// The shaders are written once, in the GLSL that OpenGL 3.3 core and WebGL2
// (GLSL ES 3.00) share; only the first lines differ.
#ifdef __EMSCRIPTEN__
const char* const SHADER_HEADER = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
// GLSL wants the version line before any other code, so CompileShader passes this as the first of
// its two source strings.
const char* const SHADER_HEADER = "#version 330 core\n";
#endif

// Returns 0 on failure, which OpenGL never uses as a shader's name, so callers can test the result
// as a truth value. The log is cut to what fits in the buffer.
GLuint CompileShader(GLenum kind, const char* body, const char* what) {
  GLuint shader = glCreateShader(kind);
  const char* sources[] = {SHADER_HEADER, body};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    DebugLog::Write(std::string("GlRenderer: the ") + what + " shader did not compile: " + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Both stages are compiled before either is checked, so one run logs the errors of both. Returns 0
// if a stage or the link fails, with nothing left allocated.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource, what);
  GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, what);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A shader attached to a program is only marked for deletion here; it goes when the program
  // does. Deleting both now means that later only the program needs freeing.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    DebugLog::Write(std::string("GlRenderer: the ") + what + " shader did not link: " + log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// Textures go up premultiplied, so that filtering at the edge of a
// see-through picture never bleeds the colour of its empty pixels.
std::vector<uint8_t> Premultiplied(const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out(rgba.size());
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    // Adding 127 rounds to the nearest value instead of down: 200 at alpha 130 gives 26127 / 255 =
    // 102, where plain division would give 101. At alpha 255 a colour comes out unchanged.
    for (size_t k = 0; k < 3; ++k) out[i + k] = static_cast<uint8_t>((rgba[i + k] * a + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(a);
  }
  return out;
}

// Leaves the new texture bound on the active unit, so a caller that is about to draw must bind the
// one it wants after this returns. The pixels must hold width * height * 4 bytes, because OpenGL
// reads that many from the pointer.
GLuint UploadTexture(int width, int height, const std::vector<uint8_t>& rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<uint8_t> pixels = Premultiplied(rgba);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // This filter reads the smaller mip levels, so the texture would be incomplete without the
  // glGenerateMipmap call below.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

void SetVector(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }
// Alpha is dropped: the light and ambient uniforms are vec3.
void SetColour(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

// Everything that lives on the GPU, plus the draw list reused from frame to frame. A name of 0
// means that the object does not exist.
struct GlRenderer::State {
  struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    // Weak, so that the cache does not keep a mesh alive; ForgetUnused takes its expiry as the
    // sign to free the buffers.
    std::weak_ptr<const Mesh> owner;
  };
  struct GpuTexture {
    GLuint id = 0;
    std::weak_ptr<const Texture> owner;
  };

  // Between 1 and the driver's maximum. It drops to 1 for good if a multisampled framebuffer turns
  // out to be incomplete.
  int samples = 1;
  GLuint litProgram = 0, quadProgram = 0;
  // OpenGL ignores a uniform set at location -1, so one that the compiler has optimised away does
  // no harm.
  GLint litViewProjection = -1, litTexture = -1, litLightDirection = -1, litLightColor = -1, litAmbient = -1,
        litEye = -1, litShininess = -1, litUnlit = -1;
  GLint quadMatrix = -1, quadTexture = -1;
  GLuint whiteTexture = 0;
  GLuint instanceBuffer = 0;
  GLuint quadVao = 0, quadBuffer = 0;
  // Keyed by Serial() and not by address, since a new object may be given the address of a freed
  // one.
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures;

  // These three stay 0 when samples is 1; Draw then renders straight into the resolve framebuffer.
  GLuint multisampleFbo = 0, multisampleColor = 0, multisampleDepth = 0;
  GLuint resolveFbo = 0, resolveColor = 0, resolveDepth = 0;
  int frameWidth = 0, frameHeight = 0;
  // True once the resolve framebuffer holds a finished frame; new framebuffers clear it, so
  // ReadFrame never returns their undefined contents.
  bool drawn = false;
  int drawCalls = 0;

  DrawListBuilder builder;
  // Its batches and runs share ownership of their meshes and textures, so whatever was drawn last
  // stays alive, and cached, until the next Build refills the list.
  DrawList list;

  GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
  GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
  void ForgetUnused();
  void EnsureFramebuffers(int width, int height);
  void FreeFramebuffers();
  void DrawBatch(const MeshBatch& batch);
  void DrawQuads(const std::vector<QuadVertex>& vertices, const std::vector<QuadRun>& runs, const Matrix4& matrix);
};

// Uploads a mesh the first time its serial is seen; after that the stored copy is returned without
// looking at the vertices again, so a change under the same serial would not reach the GPU. The
// reference survives later insertions into the map, but not the removal of its entry by
// ForgetUnused.
GlRenderer::State::GpuMesh& GlRenderer::State::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, added] = meshes.try_emplace(mesh->Serial());
  GpuMesh& gpu = it->second;
  if (!added) return gpu;
  gpu.owner = mesh;
  gpu.indexCount = static_cast<GLsizei>(mesh->Indices().size());
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(MeshVertex)),
               mesh->Vertices().data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glGenBuffers(1, &gpu.indices);
  // The element buffer binding is stored in the vertex array, so this must happen while the array
  // is bound. That is why DrawBatch needs to bind only the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(uint32_t)),
               mesh->Indices().data(), GL_STATIC_DRAW);
  // The per-instance placement and colour come from the shared instance buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const GLsizei instanceStride = sizeof(MeshInstance);
  // A mat4 attribute takes four locations, one per column, here 3 to 6 at byte offsets 0, 16, 32
  // and 48; this needs the model to be the first field of MeshInstance. The divisor of 1 moves on
  // once per instance instead of once per vertex.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(3 + column);
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                          reinterpret_cast<void*>(static_cast<size_t>(column) * 4 * sizeof(float)));
    glVertexAttribDivisor(3 + column, 1);
  }
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offsetof(MeshInstance, color)));
  glVertexAttribDivisor(7, 1);
  glBindVertexArray(0);
  return gpu;
}

// A missing or empty texture becomes the single white pixel, which leaves the colour it is
// multiplied with unchanged. Others are uploaded on first use, which also changes the current
// texture binding.
GLuint GlRenderer::State::TextureFor(const std::shared_ptr<const Texture>& texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return whiteTexture;
  auto [it, added] = textures.try_emplace(texture->Serial());
  if (added) {
    it->second.owner = texture;
    it->second.id = UploadTexture(texture->Width(), texture->Height(), texture->Pixels());
  }
  return it->second.id;
}

// Frees the GPU copies whose mesh or texture no longer exists. Objects still held by the current
// draw list cannot have expired, so nothing from the frame just drawn is lost.
void GlRenderer::State::ForgetUnused() {
  std::erase_if(meshes, [](auto& entry) {
    if (!entry.second.owner.expired()) return false;
    glDeleteVertexArrays(1, &entry.second.vao);
    glDeleteBuffers(1, &entry.second.vertices);
    glDeleteBuffers(1, &entry.second.indices);
    return true;
  });
  std::erase_if(textures, [](auto& entry) {
    if (!entry.second.owner.expired()) return false;
    glDeleteTextures(1, &entry.second.id);
    return true;
  });
}

void GlRenderer::State::FreeFramebuffers() {
  GLuint fbos[] = {multisampleFbo, resolveFbo};
  GLuint buffers[] = {multisampleColor, multisampleDepth, resolveColor, resolveDepth};
  // OpenGL skips names of 0 here, so this also works before the first allocation or without
  // multisampling.
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, buffers);
  // The zeros matter: EnsureFramebuffers takes a zero resolveFbo as the sign that it must
  // allocate, and Draw picks its target by multisampleFbo.
  multisampleFbo = resolveFbo = multisampleColor = multisampleDepth = resolveColor = resolveDepth = 0;
}

// Does nothing while the size stays the same; otherwise it frees and rebuilds everything, and the
// previous frame can no longer be read.
void GlRenderer::State::EnsureFramebuffers(int width, int height) {
  if (width == frameWidth && height == frameHeight && resolveFbo) return;
  FreeFramebuffers();
  frameWidth = width;
  frameHeight = height;
  drawn = false;
  auto renderbuffer = [&](GLenum format, int sampleCount) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (sampleCount > 1)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, width, height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return id;
  };
  glGenFramebuffers(1, &resolveFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
  // The colour format is the same as that of the multisampled buffer below, which OpenGL ES 3.0
  // demands when a blit resolves samples.
  resolveColor = renderbuffer(GL_RGBA8, 1);
  resolveDepth = renderbuffer(GL_DEPTH24_STENCIL8, 1);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resolveDepth);
  if (samples > 1) {
    glGenFramebuffers(1, &multisampleFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampleFbo);
    multisampleColor = renderbuffer(GL_RGBA8, samples);
    multisampleDepth = renderbuffer(GL_DEPTH24_STENCIL8, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, multisampleDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      DebugLog::Write("GlRenderer: multisampling is not available; drawing without it");
      // Lowering samples first keeps the nested call from coming back here, so it goes one level
      // deep at most. Freeing first resets resolveFbo; without that the nested call would see an
      // unchanged size and return with nothing allocated.
      samples = 1;
      FreeFramebuffers();
      EnsureFramebuffers(width, height);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Expects the lit program to be in use with its per-frame uniforms set, since the uniforms here go
// to whichever program is current. A batch with instances must have a mesh.
void GlRenderer::State::DrawBatch(const MeshBatch& batch) {
  if (batch.instances.empty() || batch.mesh->Indices().empty()) return;
  GpuMesh& gpu = MeshFor(batch.mesh);
  glActiveTexture(GL_TEXTURE0);
  // TextureFor runs before the bind, so whatever an upload leaves bound is replaced by the right
  // texture.
  glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
  glUniform1f(litShininess, std::clamp(batch.shininess, 0.0f, 1.0f));
  glUniform1i(litUnlit, batch.unlit ? 1 : 0);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Each batch replaces the contents of the one shared buffer. Vertex arrays remember the buffer's
  // name and not its storage, so those built earlier stay valid when it is resized.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(MeshInstance)),
               batch.instances.data(), GL_STREAM_DRAW);
  glBindVertexArray(gpu.vao);
  // The null pointer is an offset of 0 into the vertex array's index buffer.
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.instances.size()));
  ++drawCalls;
}

// Uploads all the vertices once, then makes one draw call per run, in the order given, which is
// what keeps farther or lower quads underneath. The matrix takes the positions to clip space: the
// camera's for world sprites, the pixel scale for the canvas. Depth and blend state are left to
// the caller.
void GlRenderer::State::DrawQuads(const std::vector<QuadVertex>& vertices, const std::vector<QuadRun>& runs,
                                  const Matrix4& matrix) {
  if (vertices.empty()) return;
  glUseProgram(quadProgram);
  glUniformMatrix4fv(quadMatrix, 1, GL_FALSE, &matrix.m[0][0]);
  glUniform1i(quadTexture, 0);
  glBindVertexArray(quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const QuadRun& run : runs) {
    glBindTexture(GL_TEXTURE_2D, TextureFor(run.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++drawCalls;
  }
}

GlRenderer::GlRenderer(int samples) : state_(std::make_unique<State>()) {
  State& s = *state_;
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A request for 8 samples on a driver that allows 4 gives 4, and 0 or less gives 1.
  s.samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));

  s.litProgram = LinkProgram(LIT_VERTEX, LIT_FRAGMENT, "lit mesh");
  s.quadProgram = LinkProgram(QUAD_VERTEX, QUAD_FRAGMENT, "sprite");
  if (s.litProgram) {
    s.litViewProjection = glGetUniformLocation(s.litProgram, "uViewProjection");
    s.litTexture = glGetUniformLocation(s.litProgram, "uTexture");
    s.litLightDirection = glGetUniformLocation(s.litProgram, "uLightDirection");
    s.litLightColor = glGetUniformLocation(s.litProgram, "uLightColor");
    s.litAmbient = glGetUniformLocation(s.litProgram, "uAmbient");
    s.litEye = glGetUniformLocation(s.litProgram, "uEye");
    s.litShininess = glGetUniformLocation(s.litProgram, "uShininess");
    s.litUnlit = glGetUniformLocation(s.litProgram, "uUnlit");
  }
  if (s.quadProgram) {
    s.quadMatrix = glGetUniformLocation(s.quadProgram, "uMatrix");
    s.quadTexture = glGetUniformLocation(s.quadProgram, "uTexture");
  }
  const std::vector<uint8_t> white = {255, 255, 255, 255};
  s.whiteTexture = UploadTexture(1, 1, white);
  // Must exist before the first MeshFor, which records this name in every mesh's vertex array.
  glGenBuffers(1, &s.instanceBuffer);

  glGenVertexArrays(1, &s.quadVao);
  glBindVertexArray(s.quadVao);
  glGenBuffers(1, &s.quadBuffer);
  // glVertexAttribPointer records the buffer bound at that moment, so the buffer is bound before
  // the layout is described. It has no storage until DrawQuads fills it.
  glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
  const GLsizei stride = sizeof(QuadVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glBindVertexArray(0);

  ScreenCapture::SetFrameSource(this);
}

GlRenderer::~GlRenderer() {
  // Withdraws only its own registration, so a renderer that has since taken over as the frame
  // source stays in place.
  if (ScreenCapture::Source() == this) ScreenCapture::SetFrameSource(nullptr);
  State& s = *state_;
  for (auto& [serial, mesh] : s.meshes) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  for (auto& [serial, texture] : s.textures) glDeleteTextures(1, &texture.id);
  s.FreeFramebuffers();
  glDeleteTextures(1, &s.whiteTexture);
  glDeleteBuffers(1, &s.instanceBuffer);
  glDeleteBuffers(1, &s.quadBuffer);
  glDeleteVertexArrays(1, &s.quadVao);
  if (s.litProgram) glDeleteProgram(s.litProgram);
  if (s.quadProgram) glDeleteProgram(s.quadProgram);
}

// False if either program failed to build; Draw then does nothing, and the reason is in the log.
bool GlRenderer::Ready() const { return state_->litProgram && state_->quadProgram; }

int GlRenderer::LastDrawCalls() const { return state_->drawCalls; }

void GlRenderer::Draw(Scene& scene, int screenWidth, int screenHeight) {
  State& s = *state_;
  // Leaving here keeps the previous frame and its draw call count, so a window of zero size does
  // not lose the last picture.
  if (!Ready() || screenWidth <= 0 || screenHeight <= 0) return;
  s.drawCalls = 0;
  s.EnsureFramebuffers(screenWidth, screenHeight);
  s.builder.Build(scene, screenWidth, screenHeight, s.list);
  const DrawList& list = s.list;

  glBindFramebuffer(GL_FRAMEBUFFER, s.multisampleFbo ? s.multisampleFbo : s.resolveFbo);
  glViewport(0, 0, screenWidth, screenHeight);
  const Color clear = list.hasCamera ? list.background : Color::Black();
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // glClear obeys the depth mask, so with writes off the old depths would stay and hide the new
  // frame.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Without a camera the world is skipped, and the canvas is drawn over black.
  if (list.hasCamera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound counter-clockwise in the left-handed world; the z flip
    // into clip space (Camera::ViewProjectionMatrix) shows them clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(s.litProgram);
    glUniformMatrix4fv(s.litViewProjection, 1, GL_FALSE, &list.viewProjection.m[0][0]);
    glUniform1i(s.litTexture, 0);
    SetVector(s.litLightDirection, list.lightDirection);
    SetColour(s.litLightColor, list.lightColor);
    SetColour(s.litAmbient, list.ambient);
    SetVector(s.litEye, list.eye);
    // Solid meshes go first and write depth, so that the see-through ones after them are hidden
    // where something solid stands in front.
    for (const MeshBatch& batch : list.solid) s.DrawBatch(batch);

    glEnable(GL_BLEND);
    // The source factor is one because the shaders output premultiplied colour; using source alpha
    // would apply the alpha twice and darken the edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are tested against depth but do not write it, so they cannot cut holes
    // in one another; their farthest-first order does the layering.
    glDepthMask(GL_FALSE);
    for (const MeshBatch& batch : list.seeThrough) s.DrawBatch(batch);
    // Sprites can be seen from both sides, whichever way their corners wind.
    glDisable(GL_CULL_FACE);
    s.DrawQuads(list.spriteVertices, list.spriteRuns, list.viewProjection);
  }

  // The canvas: screen pixels, bottom-left origin, over everything.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Matrix4 pixels;
  // Maps pixels to the -1 to 1 of clip space: on a screen 800 wide, x = 0 gives -1, 400 gives 0
  // and 800 gives 1.
  pixels.m[0][0] = 2.0f / static_cast<float>(screenWidth);
  pixels.m[1][1] = 2.0f / static_cast<float>(screenHeight);
  pixels.m[3][0] = -1.0f;
  pixels.m[3][1] = -1.0f;
  s.DrawQuads(list.canvasVertices, list.canvasRuns, pixels);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);

  // Blitting from the multisampled buffer averages its samples into the resolve buffer. Source and
  // target rectangles must be the same for this, so it cannot scale as well.
  if (s.multisampleFbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.multisampleFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFbo);
    glBlitFramebuffer(0, 0, screenWidth, screenHeight, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The window gets a copy, and the resolve buffer keeps the frame for ReadFrame even after the
  // window's buffers are swapped.
  glBlitFramebuffer(0, 0, screenWidth, screenHeight, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  s.drawn = true;
  s.ForgetUnused();
}

// Returns false and leaves out untouched if no frame has been drawn since the framebuffers were
// last created. The size reported is that of the frame, not of the window now.
bool GlRenderer::ReadFrame(FramePixels& out) {
  State& s = *state_;
  if (!s.drawn) return false;
  out.width = s.frameWidth;
  out.height = s.frameHeight;
  const size_t row = static_cast<size_t>(out.width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(out.height));
  // Reads the resolve buffer because glReadPixels cannot read a multisampled one.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  out.rgba.resize(bottomUp.size());
  // OpenGL returns the bottom row first, while the result starts at the top: with a height of 3,
  // row 0 is copied from row 2 and row 2 from row 0.
  for (int y = 0; y < out.height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(out.height - 1 - y)), row,
                out.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  // Solid meshes are drawn without blending and store their own alpha in the buffer, so it is set
  // to opaque to keep the picture from showing see-through patches.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

}  // namespace zorvex
