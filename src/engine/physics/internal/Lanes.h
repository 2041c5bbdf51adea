#pragma once
// Four floats worked on at once: one lane per contact of a batch whose
// contacts share no moving body (see SoftStepSolver.h).
//
// Three forms of one type: SSE2 on x86-64, SIMD128 on WebAssembly, and plain
// floats everywhere else. Every operation is the same IEEE single-precision
// operation in each form (add, subtract, multiply, divide, square root, min,
// max, compare, select; nothing fused), so a lane gives the same bits as the
// plain form would, whatever the form.

// ZORVEX_LANES_PLAIN builds the plain form anywhere, to check it against the
// others.
#if !defined(ZORVEX_LANES_PLAIN) && (defined(__SSE2__) || defined(_M_X64))
#include <emmintrin.h>
#define ZORVEX_LANES_SSE2 1
#elif !defined(ZORVEX_LANES_PLAIN) && defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define ZORVEX_LANES_WASM 1
#else
#include <cmath>
#endif

// The solver calls these thousands of times in one loop; a compiler that
// stops inlining there leaves a call per operation (six times slower).
#if defined(__GNUC__) || defined(__clang__)
#define LANES_INLINE inline __attribute__((always_inline))
#else
#define LANES_INLINE inline
#endif

namespace zorvex::physics_detail {

inline constexpr int LANES = 4;

#if ZORVEX_LANES_SSE2

struct Lanes {
  __m128 v;
  Lanes() : v(_mm_setzero_ps()) {}
  explicit Lanes(__m128 value) : v(value) {}
  explicit Lanes(float value) : v(_mm_set1_ps(value)) {}
  static Lanes Load(const float* from) { return Lanes(_mm_load_ps(from)); }
  void Store(float* to) const { _mm_store_ps(to, v); }
  static Lanes Of(float a, float b, float c, float d) { return Lanes(_mm_setr_ps(a, b, c, d)); }
  void Spill(float* to) const { _mm_storeu_ps(to, v); }
  static Lanes LoadAny(const float* from) { return Lanes(_mm_loadu_ps(from)); }
  void StoreAny(float* to) const { _mm_storeu_ps(to, v); }
};
// Rows become columns: four records of four floats, loaded one per Lanes,
// become four Lanes of one float from each record (and back).
LANES_INLINE void Transpose(Lanes& a, Lanes& b, Lanes& c, Lanes& d) { _MM_TRANSPOSE4_PS(a.v, b.v, c.v, d.v); }
LANES_INLINE Lanes operator+(Lanes a, Lanes b) { return Lanes(_mm_add_ps(a.v, b.v)); }
LANES_INLINE Lanes operator-(Lanes a, Lanes b) { return Lanes(_mm_sub_ps(a.v, b.v)); }
LANES_INLINE Lanes operator*(Lanes a, Lanes b) { return Lanes(_mm_mul_ps(a.v, b.v)); }
LANES_INLINE Lanes operator/(Lanes a, Lanes b) { return Lanes(_mm_div_ps(a.v, b.v)); }
LANES_INLINE Lanes Min(Lanes a, Lanes b) { return Lanes(_mm_min_ps(a.v, b.v)); }
LANES_INLINE Lanes Max(Lanes a, Lanes b) { return Lanes(_mm_max_ps(a.v, b.v)); }
LANES_INLINE Lanes Sqrt(Lanes a) { return Lanes(_mm_sqrt_ps(a.v)); }
// All bits set in the lanes where a > b, clear elsewhere.
LANES_INLINE Lanes Greater(Lanes a, Lanes b) { return Lanes(_mm_cmpgt_ps(a.v, b.v)); }
LANES_INLINE Lanes Select(Lanes mask, Lanes ifSet, Lanes ifClear) {
  return Lanes(_mm_or_ps(_mm_and_ps(mask.v, ifSet.v), _mm_andnot_ps(mask.v, ifClear.v)));
}
LANES_INLINE Lanes And(Lanes a, Lanes b) { return Lanes(_mm_and_ps(a.v, b.v)); }
LANES_INLINE Lanes AndNot(Lanes mask, Lanes a) { return Lanes(_mm_andnot_ps(mask.v, a.v)); }

#elif ZORVEX_LANES_WASM

struct Lanes {
  v128_t v;
  Lanes() : v(wasm_f32x4_splat(0.0f)) {}
  explicit Lanes(v128_t value) : v(value) {}
  explicit Lanes(float value) : v(wasm_f32x4_splat(value)) {}
  static Lanes Load(const float* from) { return Lanes(wasm_v128_load(from)); }
  void Store(float* to) const { wasm_v128_store(to, v); }
  static Lanes Of(float a, float b, float c, float d) { return Lanes(wasm_f32x4_make(a, b, c, d)); }
  void Spill(float* to) const { wasm_v128_store(to, v); }
  static Lanes LoadAny(const float* from) { return Lanes(wasm_v128_load(from)); }
  void StoreAny(float* to) const { wasm_v128_store(to, v); }
};
LANES_INLINE void Transpose(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
  const v128_t ab0 = wasm_i32x4_shuffle(a.v, b.v, 0, 4, 1, 5), ab1 = wasm_i32x4_shuffle(a.v, b.v, 2, 6, 3, 7);
  const v128_t cd0 = wasm_i32x4_shuffle(c.v, d.v, 0, 4, 1, 5), cd1 = wasm_i32x4_shuffle(c.v, d.v, 2, 6, 3, 7);
  a.v = wasm_i32x4_shuffle(ab0, cd0, 0, 1, 4, 5);
  b.v = wasm_i32x4_shuffle(ab0, cd0, 2, 3, 6, 7);
  c.v = wasm_i32x4_shuffle(ab1, cd1, 0, 1, 4, 5);
  d.v = wasm_i32x4_shuffle(ab1, cd1, 2, 3, 6, 7);
}
LANES_INLINE Lanes operator+(Lanes a, Lanes b) { return Lanes(wasm_f32x4_add(a.v, b.v)); }
LANES_INLINE Lanes operator-(Lanes a, Lanes b) { return Lanes(wasm_f32x4_sub(a.v, b.v)); }
LANES_INLINE Lanes operator*(Lanes a, Lanes b) { return Lanes(wasm_f32x4_mul(a.v, b.v)); }
LANES_INLINE Lanes operator/(Lanes a, Lanes b) { return Lanes(wasm_f32x4_div(a.v, b.v)); }
// pmin/pmax pick as SSE2's min/max do (the second operand when either is NaN).
LANES_INLINE Lanes Min(Lanes a, Lanes b) { return Lanes(wasm_f32x4_pmin(b.v, a.v)); }
LANES_INLINE Lanes Max(Lanes a, Lanes b) { return Lanes(wasm_f32x4_pmax(b.v, a.v)); }
LANES_INLINE Lanes Sqrt(Lanes a) { return Lanes(wasm_f32x4_sqrt(a.v)); }
LANES_INLINE Lanes Greater(Lanes a, Lanes b) { return Lanes(wasm_f32x4_gt(a.v, b.v)); }
LANES_INLINE Lanes Select(Lanes mask, Lanes ifSet, Lanes ifClear) {
  return Lanes(wasm_v128_bitselect(ifSet.v, ifClear.v, mask.v));
}
LANES_INLINE Lanes And(Lanes a, Lanes b) { return Lanes(wasm_v128_and(a.v, b.v)); }
LANES_INLINE Lanes AndNot(Lanes mask, Lanes a) { return Lanes(wasm_v128_andnot(a.v, mask.v)); }

#else

// Plain floats, lane by lane; masks are 1 or 0 in each lane.
struct Lanes {
  float v[LANES];
  Lanes() : v{0, 0, 0, 0} {}
  explicit Lanes(float value) : v{value, value, value, value} {}
  static Lanes Load(const float* from) { return Of(from[0], from[1], from[2], from[3]); }
  void Store(float* to) const {
    for (int i = 0; i < LANES; ++i) to[i] = v[i];
  }
  static Lanes Of(float a, float b, float c, float d) {
    Lanes lanes;
    lanes.v[0] = a, lanes.v[1] = b, lanes.v[2] = c, lanes.v[3] = d;
    return lanes;
  }
  void Spill(float* to) const { Store(to); }
  static Lanes LoadAny(const float* from) { return Load(from); }
  void StoreAny(float* to) const { Store(to); }
};
LANES_INLINE void Transpose(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
  Lanes* rows[LANES] = {&a, &b, &c, &d};
  for (int i = 0; i < LANES; ++i)
    for (int j = i + 1; j < LANES; ++j) {
      const float swapped = rows[i]->v[j];
      rows[i]->v[j] = rows[j]->v[i];
      rows[j]->v[i] = swapped;
    }
}
#define ZORVEX_EACH_LANE(expression)                 \
  Lanes out;                                        \
  for (int i = 0; i < LANES; ++i) out.v[i] = (expression); \
  return out
LANES_INLINE Lanes operator+(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] + b.v[i]); }
LANES_INLINE Lanes operator-(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] - b.v[i]); }
LANES_INLINE Lanes operator*(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] * b.v[i]); }
LANES_INLINE Lanes operator/(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] / b.v[i]); }
LANES_INLINE Lanes Min(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] < b.v[i] ? a.v[i] : b.v[i]); }
LANES_INLINE Lanes Max(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] > b.v[i] ? a.v[i] : b.v[i]); }
LANES_INLINE Lanes Sqrt(Lanes a) { ZORVEX_EACH_LANE(std::sqrt(a.v[i])); }
LANES_INLINE Lanes Greater(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] > b.v[i] ? 1.0f : 0.0f); }
LANES_INLINE Lanes Select(Lanes mask, Lanes ifSet, Lanes ifClear) {
  ZORVEX_EACH_LANE(mask.v[i] != 0.0f ? ifSet.v[i] : ifClear.v[i]);
}
LANES_INLINE Lanes And(Lanes a, Lanes b) { ZORVEX_EACH_LANE(a.v[i] != 0.0f && b.v[i] != 0.0f ? 1.0f : 0.0f); }
LANES_INLINE Lanes AndNot(Lanes mask, Lanes a) { ZORVEX_EACH_LANE(mask.v[i] != 0.0f ? 0.0f : a.v[i]); }
#undef ZORVEX_EACH_LANE

#endif

// Three lanes of vectors: x, y and z each one Lanes.
struct Lanes3 {
  Lanes x, y, z;
};
LANES_INLINE Lanes3 operator+(const Lanes3& a, const Lanes3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
LANES_INLINE Lanes3 operator-(const Lanes3& a, const Lanes3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
LANES_INLINE Lanes3 operator*(Lanes s, const Lanes3& a) { return {s * a.x, s * a.y, s * a.z}; }
LANES_INLINE Lanes Dot(const Lanes3& a, const Lanes3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace zorvex::physics_detail
