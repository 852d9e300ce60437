// The static utility library. Each family is defined in a file of its own in frame/utils/.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/matrix3d.h"
#include "platform/core/numbers.h"

namespace quendral {

class BitmapData;
class Clip;
class Stringy;

// The table of one parsed parameter string. A later parse never changes it, so it may be kept and installed again.
using ParamTable = std::map<std::string, std::string, std::less<>>;
using ParamDictionary = std::shared_ptr<const ParamTable>;

// A parameter string split once. Making it current again costs no parse and no allocation.
struct ParsedParams {
    ParamTable table;
    std::vector<std::string> names;                  // every piece, in order
    std::vector<std::optional<std::string>> values;  // absent for a flag
};
using ParsedParamList = std::shared_ptr<const ParsedParams>;

class Utils {
public:
    // Logging. The first is off unless Game::debugPrint is set; the second is the error log.
    static void print(std::string_view text);
    static void traceerror(std::string_view text);

    // Ranges. Nothing guards against inMin == inMax.
    static double ScaleTo(double outMin, double outMax, double inMin, double inMax, double v) {
        return (outMax - outMin) * ((1 / (inMax - inMin)) * (v - inMin)) + outMin;
    }
    static double ScaleToPreLimit(double outMin, double outMax, double inMin, double inMax, double v);
    static double ScaleToAndLimit(double outMin, double outMax, double inMin, double inMax, double v);
    static double ScaleBetween(double a, double b, double t) { return a + (b - a) * t; }
    static double LimitNumber(double min, double max, double v) {
        if (v < min) v = min;
        return v > max ? max : v;
    }
    static double LoopNumber(double min, double max, double v);
    static int AddIntAndLoop(int min, int max, int n, int add);
    static double MoveNumberAtoB(double from, double to, double step);
    static double DP1(double v);  // these two round up
    static double DP2(double v);
    static int NearestSuperiorPow2(int n);

    static void qsort(std::vector<double>& list, int first, int last);
    // With a sort option: sorts the list and gives 1 or 0 for found. With 0: the index in the sorted list, or -1.
    static int bsearch(std::vector<double>& list, double value, int sortOption = 16);

    // Chance. Integer ranges include both ends.
    static int RandBetweenInt(int r0, int r1);
    static double RandBetweenFloat(double r0, double r1);
    static bool RandBool();
    static double RandCircle();
    static Point RandCirclePosition(double radius);
    static void RandSetSeed(int seed);
    static int RandBetweenInt_Seeded(int r0, int r1);
    static double RandBetweenFloat_Seeded(double r0, double r1);
    template <typename T>
    static std::vector<T>& RandomiseArray(std::vector<T>& list, int swaps = 100) {
        return Shuffle(list, swaps, RandBetweenInt);
    }
    template <typename T>
    static std::vector<T>& RandomiseArray_Seeded(std::vector<T>& list, int swaps = 100) {
        return Shuffle(list, swaps, RandBetweenInt_Seeded);
    }
    static std::vector<int>& ShuffleIntList(std::vector<int>& list, int swaps = 100);

    // Angles and distances.
    static double DegToRad(double degrees) { return (twoPi / 360) * degrees; }
    static double RadToDeg(double radians) { return (360 / twoPi) * radians; }
    static double NormalizeRot(double angle);     // into [0, 2 pi]
    static double NormalizeRot180(double angle);  // into [-pi, pi]
    static double DotProduct(double x0, double y0, double x1, double y1) { return x0 * x1 + y0 * y1; }
    static double CrossProduct(double x0, double y0, double x1, double y1) { return x0 * y1 - x1 * y0; }
    static double DotProductAng(double a0, double a1);
    static double CrossProductAng(double a0, double a1);
    static bool SideOfLine(double lx0, double ly0, double lx1, double ly1, double x, double y);
    // The squared length: the camera's thresholds rely on that.
    static double GetLength(double dx, double dy) { return dx * dx + dy * dy; }
    static double Dist2BetweenPoints(double x0, double y0, double x1, double y1) { return GetLength(x1 - x0, y1 - y0); }
    static double DistBetweenPoints(double x0, double y0, double x1, double y1) {
        return std::sqrt(Dist2BetweenPoints(x0, y0, x1, y1));
    }
    static double LineLength(double x0, double y0, double x1, double y1) { return DistBetweenPoints(x0, y0, x1, y1); }
    static Point& RotatePoint(Point& point, double angle);
    static Rect RectangleFromCoords(double x0, double y0, double x1, double y1);  // both corners included
    static std::vector<Point> PointArrayFromString(std::string_view text);

    // Parameter strings: "a=1,flag,b=text". Every parse replaces the shared table, so read your values before
    // creating another object.
    static void GetParams(std::string_view text);
    static ParsedParamList ParseParams(std::string_view text);  // leaves the current table alone
    static void UseParams(const ParsedParamList& parsed);       // as GetParams of the text that gave it
    static void GetParams1(std::string_view text);              // fills the table only, pairing the pieces by position
    static bool GetParamExists(std::string_view key);
    static std::string GetParam(std::string_view key, std::string_view fallback = "");
    static std::string GetParamString(std::string_view key, std::string_view fallback = "");
    // The same without a copy. It stays valid until the table is next filled.
    static std::string_view GetParamView(std::string_view key, std::string_view fallback = "");
    static double GetParamNumber(std::string_view key, double fallback = 0);
    static int GetParamInt(std::string_view key, int fallback = 0);
    static bool GetParamBool(std::string_view key, bool fallback = false);  // only exactly "true" is true
    static bool GetParamExistsDict(const ParamDictionary& table, std::string_view key);
    static double GetParamNumberDict(const ParamDictionary& table, std::string_view key, double fallback = 0);
    static int GetParamIntDict(const ParamDictionary& table, std::string_view key, int fallback = 0);
    static ParamDictionary CloneParamDictionary();
    static void PrintParams();

    // The pieces of the latest GetParams, which GetParams1 leaves as they were.
    static const std::vector<std::string>& ParamNames();
    static const std::vector<std::optional<std::string>>& ParamValues();

    static inline ParamDictionary paramDictionary;
    static inline ParsedParamList paramLists;

    // Texts.
    static int HexStringToInt(std::string_view text);
    static std::optional<ColorTransform> HexStringToColorTransform(std::string_view text);
    static std::vector<int> HexArrayFromString(std::string_view text);  // decimal digits only; others give 0
    static std::string rgbToHex(std::uint32_t colour);
    static std::string AddLeadingZeroes(int n, int width = 2);
    static std::string RemoveWhiteSpace(std::string_view text);  // the first blank only
    static std::string NumberToString2DP(double value);
    static std::string GetCardinalString(int place);  // from 0: "1st"
    static std::string GetPlacePostfixString(int place);

    // Times, from a count of updates. The first gives "1.02:05" and leaves its three parts below; without
    // makeFullText it gives the text of the last call that made one.
    static const std::string& CounterToMinutesSecondsMilisecondsString(int count, bool makeFullText = true);
    static std::string CounterToSecondsString(int count);
    static std::string CounterToMinutesSecondsString(int count);

    static inline std::string minutesString;
    static inline std::string secondsString;
    static inline std::string miliString;
    static inline std::string fullTimeString;
    static inline std::shared_ptr<Stringy> stringy;

    // Matrices and colours.
    static double GetScaleFromMatrix(const Matrix3D& matrix);
    static double GetRotFromMatrix(const Matrix3D& matrix);
    static double Matrix3dGetX(const Matrix3D& matrix) { return matrix.Translation().x; }
    static double Matrix3dGetY(const Matrix3D& matrix) { return matrix.Translation().y; }
    static double Matrix3dGetZ(const Matrix3D& matrix) { return matrix.Translation().z; }
    static Matrix Matrix3dToMatrix(const Matrix3D& matrix);
    // Moves two corners, so a turn or a mirror gives a negative size.
    static Rect Matrix3dTransformRectangle(const Matrix3D& matrix, const Rect& rect);
    static Point Matrix3dTransformPoint(const Matrix3D& matrix, Point point);
    static void MatrixTransformPointInPlace(const Matrix& matrix, Point& point);
    static std::optional<ColorTransform> CopyColorTransform(const ColorTransform* transform);
    static std::uint32_t ColorTransformMultiplyToARGB(const ColorTransform& transform);

    // Debug drawing: the places that want it call these, and they draw nothing.
    static void RenderDotLine(BitmapData*, double, double, double, double, int /*dots*/, std::uint32_t /*colour*/) {}
    static void RenderRectangle(BitmapData*, const Rect&, std::uint32_t /*colour*/) {}
    static void RenderCircle(BitmapData*, double, double, double /*radius*/, std::uint32_t /*colour*/) {}

    // Clips.
    static void RemoveClipEntirely(Clip* clip);
    static void CacheAsBitmapRecursive(Clip& clip, bool cache);

    // The platform layer's version: major, minor, build, revision.
    static std::vector<std::string> GetRuntimeVersion();
    static void GetRuntime11_3();

private:
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list, int swaps, int (*draw)(int, int)) {
        for (int swap = 0; swap < swaps && !list.empty(); ++swap) {
            const int i = draw(0, Count(list) - 1);
            const int j = draw(0, Count(list) - 1);
            std::swap(list[i], list[j]);
        }
        return list;
    }
};

}  // namespace quendral
