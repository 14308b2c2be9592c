/*
 * Turns a level into compact JSON and reads it back. Write and Read mirror each other member by
 * member, so a member added to one has to be added to the other under the same name. Road points
 * are stored as flat arrays of numbers, which ties Point and ReadPoints to one field order. Read
 * refuses a text that lacks the id, the markers, the laterals or the road points, and checks the
 * indices that lead from one list into another before it returns the level.
 */
#include "race/Track/BakedLevel.h"

#include "race/Track/TrackJson.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;
using platform::Json;
using platform::JsonText;

// Twelve floats followed by two integers. Point, this count and the subscripts in ReadPoints have
// to change together, since ReadPoints refuses an array of another length.
constexpr size_t kRoadPointFields = 14;

Json Pose(const LevelPose& p) {
    return Json{{"position", TrackJson::Write(p.position)}, {"rotation", TrackJson::Write(p.rotation)}};
}

// position, rotation, directionToNext, distanceToNext, progress, lateralIndex, flags (1 semilast, 2 key)
Json Point(const RoadPoint& p) {
    Json a = Json::array();
    for (float f :
         {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w,
          p.directionToNext.x, p.directionToNext.y, p.directionToNext.z, p.distanceToNext, p.progress})
        a.push_back(JsonText::Float(f));
    a.push_back(p.lateralIndex);
    // Both flags share one integer: a semilast point with canGenerateKey set gives 1 | 2 = 3, and
    // ReadPoints tests the bits separately.
    a.push_back((p.semilast ? 1 : 0) | (p.canGenerateKey ? 2 : 0));
    return a;
}

Json Points(const std::vector<RoadPoint>& points) {
    Json a = Json::array();
    for (const RoadPoint& p : points) a.push_back(Point(p));
    return a;
}

// A missing member arrives as a null pointer and fails here, so callers can pass on what Member
// returns without a test of their own. After a failure p may be half filled.
bool ReadPose(const Json* j, LevelPose& p) {
    return j && j->is_object() && j->contains("position") && j->contains("rotation") &&
           TrackJson::Read((*j)["position"], p.position) && TrackJson::Read((*j)["rotation"], p.rotation);
}
// The array may be empty but has to be present. On failure, points still holds the entries read
// before the bad one, so the caller has to discard it, as Read does by returning no level.
bool ReadPoints(const Json* j, std::vector<RoadPoint>& points) {
    if (!j || !j->is_array()) return false;
    points.clear();
    points.reserve(j->size());
    for (const Json& a : *j) {
        // The length is tested before fields 12 and 13 are touched, because a shorter array does
        // not have them.
        if (!a.is_array() || a.size() != kRoadPointFields || !a[12].is_number_integer() ||
            !a[13].is_number_integer())
            return false;
        float f[12];
        for (size_t i = 0; i < 12; ++i) {
            if (!a[i].is_number()) return false;
            f[i] = a[i].get<float>();
        }
        RoadPoint p;
        p.position = {f[0], f[1], f[2]};
        p.rotation = {f[3], f[4], f[5], f[6]};
        p.directionToNext = {f[7], f[8], f[9]};
        p.distanceToNext = f[10];
        p.progress = f[11];
        p.lateralIndex = a[12].get<int32_t>();
        const int32_t flags = a[13].get<int32_t>();
        p.semilast = (flags & 1) != 0;
        p.canGenerateKey = (flags & 2) != 0;
        points.push_back(p);
    }
    return true;
}

// Valid indices run from 0 to laterals - 1: with 3 laterals, 2 passes and 3 fails. An empty list
// of points passes, which is the case for a level with no oncoming lane.
bool LateralsValid(const std::vector<RoadPoint>& points, size_t laterals) {
    for (const RoadPoint& p : points)
        if (p.lateralIndex < 0 || static_cast<size_t>(p.lateralIndex) >= laterals) return false;
    return true;
}

}  // namespace

std::string BakedLevel::Write() const {
    Json j;
    j["id"] = id;
    j["collection"] = collection;
    j["root"] = root;
    Json line = Json::array();
    for (Vector3 v : centerLine) line.push_back(TrackJson::Write(v));
    j["centerLine"] = line;
    j["closed"] = closed;
    j["laps"] = laps;
    j["spacing"] = JsonText::Float(spacing);
    j["lighting"] = lighting;
    j["skybox"] = skybox;
    j["no_skybox"] = no_skybox;
    j["farClip"] = JsonText::Float(farClip);
    j["nitroIndex"] = nitroIndex;
    j["isLoop"] = isLoop;
    j["roadLane"] = roadLane;
    j["timePlay"] = JsonText::Float(timePlay);
    // Left out when empty; Read then leaves the member at its default empty object, so the level
    // comes back the same.
    if (!street.empty()) j["street"] = street;
    j["start"] = Pose(start);
    j["finish"] = Pose(finish);
    Json laterals = Json::array();
    for (const RoadLateral& l : roadLaterals)
        laterals.push_back({{"maxOffset", JsonText::Float(l.maxOffset)},
                            {"radius", JsonText::Float(l.radius)},
                            {"keyGenerateOffset", JsonText::Float(l.keyGenerateOffset)},
                            {"falloutBias", JsonText::Float(l.falloutBias)}});
    j["roadLaterals"] = laterals;
    Json checks = Json::array();
    for (const CheckPoint& c : checkPoints)
        checks.push_back({{"position", TrackJson::Write(c.position)},
                          {"progress", JsonText::Float(c.progress)},
                          {"roadPointIndex", c.roadPointIndex}});
    j["checkPoints"] = checks;
    Json placed = Json::array();
    for (const LevelObject& o : objects)
        placed.push_back({{"type", o.type},
                          {"distance", JsonText::Float(o.distance)},
                          {"offset", JsonText::Float(o.offset)},
                          {"pose", Pose(o.pose)},
                          {"settings", o.settings}});
    j["objects"] = placed;
    j["roadPoints"] = Points(roadPoints);
    // Written even when empty, because Read refuses a level that has no such array.
    j["oppositeRoadPoints"] = Points(oppositeRoadPoints);
    return JsonText::Write(j, platform::JsonStyle::Compact) + "\n";
}

std::optional<BakedLevel> BakedLevel::Read(std::string_view text, std::string& error) {
    const platform::JsonParseResult parsed = JsonText::Parse(text);
    if (!parsed.ok()) {
        error = parsed.error;
        return std::nullopt;
    }
    // This refers into parsed, which therefore has to live until the end of the function. What the
    // level keeps is copied out.
    const Json& j = *parsed.value;
    BakedLevel level;
    if (!JsonText::Read(j, "id", level.id) || level.id.empty()) {
        error = "no level id";
        return std::nullopt;
    }
    // The results from here down to timePlay are ignored on purpose of being optional: a text
    // without one of these members is still accepted as a level.
    JsonText::Read(j, "collection", level.collection);
    JsonText::Read(j, "root", level.root);
    JsonText::Read(j, "closed", level.closed);
    JsonText::Read(j, "laps", level.laps);
    JsonText::Read(j, "spacing", level.spacing);
    JsonText::Read(j, "lighting", level.lighting);
    JsonText::Read(j, "skybox", level.skybox);
    JsonText::Read(j, "no_skybox", level.no_skybox);
    JsonText::Read(j, "farClip", level.farClip);
    JsonText::Read(j, "nitroIndex", level.nitroIndex);
    JsonText::Read(j, "isLoop", level.isLoop);
    JsonText::Read(j, "roadLane", level.roadLane);
    JsonText::Read(j, "timePlay", level.timePlay);
    if (const Json* street = JsonText::Member(j, "street"); street && street->is_object()) level.street = *street;
    // The centre line may be absent, but one malformed point in it refuses the whole level.
    if (const Json* line = JsonText::Member(j, "centerLine"); line && line->is_array()) {
        for (const Json& v : *line) {
            Vector3 p;
            if (!TrackJson::Read(v, p)) {
                error = "a malformed centre-line point";
                return std::nullopt;
            }
            level.centerLine.push_back(p);
        }
    }
    if (!ReadPose(JsonText::Member(j, "start"), level.start) ||
        !ReadPose(JsonText::Member(j, "finish"), level.finish)) {
        error = "no start or finish marker";
        return std::nullopt;
    }
    // At least one lateral is needed because road points refer to their cross-section by index,
    // and an empty list would leave no valid index.
    const Json* laterals = JsonText::Member(j, "roadLaterals");
    if (!laterals || !laterals->is_array() || laterals->empty()) {
        error = "no road laterals";
        return std::nullopt;
    }
    for (const Json& l : *laterals) {
        // No member of a lateral is compulsory here, whereas LevelSource::Parse insists on
        // maxOffset.
        RoadLateral lateral;
        JsonText::Read(l, "maxOffset", lateral.maxOffset);
        JsonText::Read(l, "radius", lateral.radius);
        JsonText::Read(l, "keyGenerateOffset", lateral.keyGenerateOffset);
        JsonText::Read(l, "falloutBias", lateral.falloutBias);
        level.roadLaterals.push_back(lateral);
    }
    // The road needs two points so that there is at least one step from a point to the next. The
    // oncoming list has no such minimum and is empty on a one-way road.
    if (!ReadPoints(JsonText::Member(j, "roadPoints"), level.roadPoints) || level.roadPoints.size() < 2 ||
        !ReadPoints(JsonText::Member(j, "oppositeRoadPoints"), level.oppositeRoadPoints)) {
        error = "malformed road points";
        return std::nullopt;
    }
    // This needs the laterals and both point lists loaded. Once it passes, lateralIndex can be
    // used as a subscript into roadLaterals for the points of either carriageway.
    if (!LateralsValid(level.roadPoints, level.roadLaterals.size()) ||
        !LateralsValid(level.oppositeRoadPoints, level.roadLaterals.size())) {
        error = "a road point names a missing lateral";
        return std::nullopt;
    }
    if (const Json* checks = JsonText::Member(j, "checkPoints"); checks && checks->is_array()) {
        for (const Json& c : *checks) {
            CheckPoint cp;
            // Position, progress and index are all compulsory. The index is tested against the
            // road points, so those have to be read first; with 501 of them the highest index
            // accepted is 500.
            if (!c.is_object() || !c.contains("position") || !TrackJson::Read(c["position"], cp.position) ||
                !JsonText::Read(c, "progress", cp.progress) ||
                !JsonText::Read(c, "roadPointIndex", cp.roadPointIndex) || cp.roadPointIndex < 0 ||
                static_cast<size_t>(cp.roadPointIndex) >= level.roadPoints.size()) {
                error = "a malformed checkpoint";
                return std::nullopt;
            }
            level.checkPoints.push_back(cp);
        }
    }
    if (const Json* placed = JsonText::Member(j, "objects"); placed && placed->is_array()) {
        for (const Json& o : *placed) {
            LevelObject object;
            // Only the type and the pose are compulsory. Settings that are not an object are
            // passed over, which leaves the default empty object in place.
            if (!JsonText::Read(o, "type", object.type) ||
                !ReadPose(JsonText::Member(o, "pose"), object.pose)) {
                error = "a malformed placed object";
                return std::nullopt;
            }
            JsonText::Read(o, "distance", object.distance);
            JsonText::Read(o, "offset", object.offset);
            if (const Json* settings = JsonText::Member(o, "settings"); settings && settings->is_object())
                object.settings = *settings;
            level.objects.push_back(std::move(object));
        }
    }
    return level;
}

}  // namespace race
