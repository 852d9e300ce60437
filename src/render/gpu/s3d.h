#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/matrix3d.h"
#include "platform/gpu/gpu.h"
#include "render/gpu/s3d_state.h"
#include "render/gpu/s3d_tex.h"
#include "render/gpu/s3d_tri_list.h"

namespace quendral {

class DisplayObjFrame;

// The GPU renderer. Positions are design units, and the order of drawing is the order of layering.
class s3d {
public:
    static constexpr int BLENDMODE_NONE = -1;  // keeps the blend factors that were set last
    static constexpr int BLENDMODE_ALPHA = 0;
    static constexpr int BLENDMODE_SOLID = 1;

    // ---- Context, frame and state (s3d.cpp)

    // Calls back when the renderer is ready, and at once where there is no screen. Throws FatalError, from a timer,
    // when the machine gives no context.
    static void InitOnce(std::function<void()> callback);
    static void SetVisible(bool visible);

    // A frame opens with no program and no blend mode chosen.
    static void StartRender();
    static void EndRender();

    // Both take effect at the next draw. "normal" ignores colour, "alphamul" applies its alpha and "colormul" all of
    // it.
    static void SetCurrentShader(std::string_view name);
    static void SetCurrentBlendMode(int mode);

    static void UploadIdentityRotScaleMatrix();
    static void UploadRotScaleMatrix();
    static void UploadFrameConstants();

    // A missing texture or page is passed over.
    static void StartAsyncTextureUpload(s3dTex* tx);
    static void StartAsyncTextureUploadByPageIndex(int id);
    // Waits for the uploads under way and hands them to the GPU, so that none of them lands in a later frame.
    static void FinishTextureUploads();

    // Binds the current texture, uploading it first if need be.
    static void SetCurrentTexture();

    // Asked at every draw, so it is a read of the flags below rather than a call.
    static bool CanDraw() { return isInitialised && !pauseRender && !unseen; }
    static unsigned nextPowerOfTwo(unsigned v);

    static inline bool isInitialised = false;
    static inline GpuProfile selectedProfile = GpuProfile::baseline;
    static inline bool pauseRender = false;
    // For frames that nothing will show or count, as the playtest runner's long drives without a display: nothing is
    // submitted, and the GPU layer keeps the last frame that was.
    static inline bool unseen = false;
    static inline bool usePostProcess = false;
    static inline bool recordTextureUsage = false;
    static inline bool enableErrorChecking = false;
    static inline bool useRingOfBuffers = true;  // when off, every flush makes buffers of its own
    static inline bool useFastMemory = false;    // for the debug menu: the batch always writes straight to memory
    static inline s3dState currentState;
    static inline Matrix3D orthoCameraMatrix;
    static inline Matrix3D RotScaleMatrix;
    static inline std::vector<std::vector<int>> perFrameTextureUsage;
    static inline std::shared_ptr<GpuTexture> sceneTexture;

    // ---- The batch (s3d_batch.cpp). Of a colour transform only the multipliers count.

    static constexpr int batchCapacity = 16384;  // vertices, and also indices

    // Three numbers a vertex (x, y, z) in `vertices`, and five (u, v and three unused) in `verticesExtra`.
    static void RenderTriangleList(const Matrix3D& matrix, s3dTex* tx, std::span<const unsigned> indices,
                                   std::span<const double> vertices, std::span<const double> verticesExtra,
                                   const ColorTransform* ct = nullptr);
    static void RenderTriangleListMatrix3d(const Matrix3D& matrix, s3dTex* tx, std::span<const unsigned> indices,
                                           std::span<const double> vertices, std::span<const double> verticesExtra,
                                           const ColorTransform* ct = nullptr);

    // These three use neither the matrix nor `dir`.
    static void RenderRectangle(const Matrix3D& matrix, s3dTex* tx, double x, double y, double w, double h, double dir,
                                double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1);
    static void RenderRectangle_Color(const Matrix3D& matrix, s3dTex* tx, double x, double y, double w, double h,
                                      double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1,
                                      const ColorTransform* ct = nullptr);
    static void RenderQuad_Color(const Matrix3D& matrix, s3dTex* tx, double x0, double y0, double x1, double y1,
                                 double x2, double y2, double x3, double y3, double u0 = 0, double v0 = 0,
                                 double u1 = 1, double v1 = 1, const ColorTransform* ct = nullptr);

    // A band 2 units tall below the segment.
    static void RenderLine(s3dTex* tx, double x, double y, double x1, double y1, double u0, double v0, double u1,
                           double v1);
    // A band 4 units wide centred on the segment.
    static void RenderLineA(s3dTex* tx, double x, double y, double x1, double y1, double u0, double v0, double u1,
                            double v1);
    static void RenderHorizLine(s3dTex* tx, double x, double y, double x1, double y1, double u0, double v0, double u1,
                                double v1, int height);
    static void RenderTrapezium(s3dTex* tx, double x0a, double x0b, double x1a, double x1b, double y0, double y1,
                                double u0a, double u0b, double u1a, double u1b, double v0, double v1);

    // Flushes if a draw with `tx` cannot join the pending batch, applies the chosen state and makes `tx` current.
    static void TestDumpCurrentList(s3dTex* tx);
    static void DumpCurrentList();
    static void DiscardCurrentList();

    // ---- Programs (s3d_programs.cpp)

    static void InitPrograms();
    static void AddShader(s3dShader shader);

    static inline std::vector<std::unique_ptr<s3dShader>> shaders;
    static inline std::map<std::string, s3dShader*, std::less<>> shaderDictionary;

    // ---- Prebuilt lists (s3d_tri_list.cpp). A list is known by its handle; one that names no list draws nothing.

    // Three points and three texture coordinates a triangle.
    static int MakeIndieTriangleList(std::span<const Point> pts, std::span<const Point> uvs);

    static void StartCreateDobjVertexBuffer();
    static int CreateDobjVertexBuffer_GetCurrentIndex();
    // A combined list stores neither the texture nor the colour.
    static void AppendTriangleListToDobjVertexBuffer(const Matrix3D& matrix, s3dTex* tx,
                                                     std::span<const unsigned> indices,
                                                     std::span<const double> vertices,
                                                     std::span<const double> verticesExtra,
                                                     const ColorTransform* ct = nullptr);
    static int FinishCreateDobjVertexBuffer();

    // Null for a released handle.
    static s3dTriList* GetTriangleList(int handle);
    // For the start of a level. Handles are never used again.
    static void ReleaseTriangleLists();

    // Placed by the matrix alone.
    static void RenderPreUploadedTriangleList1(double x, double y, const Matrix3D& matrix, s3dTex* tx, int list);
    // These two are placed by x and y alone. The second is for the program "uvwrap", and repeats the frame.
    static void RenderPreUploadedTriangleList1_WithRange(double x, double y, const Matrix3D& matrix, s3dTex* tx,
                                                         int list, int firstIndex, int numTriangles);
    static void RenderPreUploadedTriangleList(double x, double y, const Matrix3D& matrix, s3dTex* tx, int list,
                                              const DisplayObjFrame* frame);

    static inline std::vector<std::unique_ptr<s3dTriList>> triangleLists;
    static inline std::unique_ptr<s3dTriList> currentIndieVertexBuffer;
};

}  // namespace quendral
