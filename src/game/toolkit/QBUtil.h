// Small helpers for numbers, texts, the clock, sprites and plane geometry.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "game/data/Numbers.h"

namespace engine {
class Sprite;
}

namespace game {

class QBUtil {
public:
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;
    using Sprite = engine::Sprite;
    // Anticlockwise from the bottom left.
    using Corners = std::array<Vec2, 4>;

    QBUtil() = delete;

    // ---- Numbers and texts

    // The number that the text begins with, or 0.
    static int stoi(std::string_view text) { return leadingNumber<int>(text); }
    static long stol(std::string_view text) { return leadingNumber<long>(text); }
    static long long stoll(std::string_view text) { return leadingNumber<long long>(text); }
    static float stof(std::string_view text) { return leadingNumber<float>(text); }
    static double stod(std::string_view text) { return leadingNumber<double>(text); }

    // "1,234,567" for a group of 3. A group below 1 leaves the digits together.
    static std::string convertCommaSeparatedNumber(int value, int group);
    static std::string convertCommaSeparatedNumberLongLong(long long value, int group);
    // "25:00:09": the hours do not wrap.
    static std::string formatTime01(int seconds);
    // "1億2345万6789", with "円" on request.
    static std::string formatMoneyYenText(long long value, bool yen);
    // To that many decimal places, halves away from zero.
    static float round_d(float value, int digits);
    // To the n-th digit from the right: 1235 with n = 2 gives 1240.
    static int round_n(int value, int n);

    // The characters of a UTF-8 text.
    static std::vector<std::string> separateString(std::string_view text);
    static int getStringLength(std::string_view text);
    // Changes the text, and returns a copy. It searches the replacements too, once for each character at
    // most.
    static std::string replaceWordInString(std::string& text, std::string_view word,
                                           std::string_view replacement);

    // ---- The host's wall clock

    // Seconds since 1970, with their fraction and without it.
    static double getNowTimeMicroSec();
    static long long getNowTimeSec();
    static std::tm getNowTime();
    // The local date, as the digits YYYYMMDD.
    static int getNowDateInt();

    // ---- Sprites

    // An atlas frame brings its own size; a loose picture is shown at the size that the sprite had.
    static void replaceSprite(Sprite& sprite, std::string_view name);
    // In the parent's space, stretched about the anchor by the two factors. Rotation is ignored.
    static Rect getRectWithSprite(const Sprite& sprite, float widthFactor = 1, float heightFactor = 1);
    static Corners getVertexIntSprite(const Sprite& sprite);
    // Despite its name: true where the sprite has a pixel that is not clear. The point is on the canvas.
    static bool pointIsTransparent(Sprite& sprite, Vec2 point);
    // Whether the boxes meet and, when `exact`, both sprites have a pixel in the same place.
    static bool collidingIsTransparent(Sprite& a, Sprite& b, bool exact);
    // That area of the running scene. Nothing is written to the file.
    static engine::Image saveScreenShotRect(std::string_view file, const Rect& area);

    // ---- Geometry. Positive degrees turn clockwise.

    // Turned rectangles collide where their outlines cross, so one wholly inside the other does not.
    // With a `maxDistance` above 0, those whose centres are further apart never do.
    static bool collidingWithRotation(const Sprite& a, const Sprite& b, float maxDistance);
    static bool collidingWithRotationRect(const Rect& a, float degreesA, Vec2 centreA, const Rect& b,
                                          float degreesB, Vec2 centreB, float maxDistance);
    static bool containsPointWithRotation(const Rect& rect, Vec2 point, Vec2 centre, float degrees);

    static Corners getVertexIntRect(const Rect& rect);
    static Vec2 getRotationPoint(Vec2 point, Vec2 centre, float degrees);
    // Whether the segments a-b and c-d meet; touching counts.
    static bool checkLineIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
    static float getDistancePoint(Vec2 a, Vec2 b);
    // The point that lies `length` beyond b, seen from a; (0, 0) for a length below 1.
    static Vec2 getDivideExternally(Vec2 a, Vec2 b, float length);
    // One step from a towards b, measured along the axis on which they differ more. It is (0, 0) when neither
    // axis leads, or when b is no more than a step away.
    static Vec2 getPointBetweenTwoPoints(Vec2 a, Vec2 b, float step);
    // Positive to the left of the line from a to b, negative to its right.
    static int judgeLineSide(Vec2 a, Vec2 b, Vec2 point);
    static float getLineYFromX(float x, Vec2 a, Vec2 b);
    // The direction from b to a.
    static float getAnglePoint(Vec2 a, Vec2 b);
};

}  // namespace game
