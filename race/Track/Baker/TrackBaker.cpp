/*
 * Turns an authored level into road points at even steps along a spline, with markers,
 * checkpoints, an oncoming lane and placed objects. CheckSource vets the values first, because the
 * sampling after it relies on a positive spacing, at least one stage and valid lateral indices.
 * Bake then samples the road surface, tests its clearance and the start and finish, and only after
 * that fills the BakedLevel. Distances run on over all laps, while LoopDistance folds them into
 * one lap wherever the spline or the stages are asked. A refusal at any step returns a reason and
 * no level.
 */
#include "race/Track/Baker/TrackBaker.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/math/SplinePath.h"
#include "race/StreetMap/StreetLevelParts.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int kPathResolution = 32;
constexpr float kMinSegment = 0.001f;
// Road points closer than this along the centre line belong to the same stretch of road.
constexpr float kSameStretch = 30.0f;

// A radius of 0 is flat road. CheckSource refuses radii above 0 and up to 1, so after it a lateral
// is either plainly flat or plainly a tube.
bool IsTube(const RoadLateral& lateral) {
    return lateral.radius > 1.0f;
}

// The road surface at each sample before tube points are lifted onto their axis.
struct Samples {
    std::vector<float> loopDistance;  // metres along the centre line, within one lap
    std::vector<Vector3> surface;     // on the road surface
    std::vector<Quaternion> rotation;
    std::vector<int32_t> lateral;
};

// Returns the reason for a refusal, or an empty string when the source passes. Later tests lean on
// earlier ones: the stages are checked against laterals already known to exist.
std::string CheckSource(const LevelSource& s) {
    const size_t needed = s.closed ? 3 : 2;
    if (s.points.size() < needed) return fmt::format("the centre line needs at least {} points", needed);
    // Written as a negated comparison so that NaN is refused too; the same form is used for the
    // widths, the stage order and the checkpoint spacing.
    if (!(s.spacing > 0.0f)) return "the spacing must be above 0 m";
    if (s.laps < 1) return "laps must be at least 1";
    if (s.laps > 1 && !s.closed) return "laps need a closed centre line";
    // A closed line has one more segment, from the last point back to the first. With 4 points
    // that makes 4 segments, the last joining point 3 to point 0, while an open line has 3.
    const size_t segments = s.closed ? s.points.size() : s.points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t next = (i + 1) % s.points.size();
        if (Vector3::Distance(s.points[i], s.points[next]) < kMinSegment)
            return fmt::format("zero-length segment between centre-line points {} and {}", i, next);
    }
    if (s.laterals.empty()) return "no laterals";
    for (size_t k = 0; k < s.laterals.size(); ++k) {
        if (!(s.laterals[k].maxOffset > 0.0f)) return fmt::format("lateral {} has no width", k);
        if (s.laterals[k].radius > 0.0f && !IsTube(s.laterals[k]))
            return fmt::format("lateral {} has a tube radius of 1 m or less", k);
    }
    if (s.stages.empty()) return "no stages";
    if (s.stages.front().from != 0.0f) return "the first stage must start at 0 m";
    for (size_t k = 0; k < s.stages.size(); ++k) {
        if (s.stages[k].lateral < 0 || static_cast<size_t>(s.stages[k].lateral) >= s.laterals.size())
            return fmt::format("stage {} names lateral {}, which does not exist", k, s.stages[k].lateral);
        if (k > 0 && !(s.stages[k].from > s.stages[k - 1].from))
            return fmt::format("stage {} is out of order", k);
    }
    if (s.twoWay && s.roadLane < 1) return "a street map needs at least one lane each way";
    if (s.root == StreetLevelParts::kRoot && !s.twoWay) return "a street root needs a \"street\" member";
    if (s.twoWay) {
        std::string error;
        // The rules are read here only to find errors at baking time; the level itself carries
        // them on as authored.
        if (!StreetLevelParts::ReadAIData(s.street, error)) return "the street's traffic rules: " + error;
    }
    if (!(s.checkpointSpacing > 0.0f)) return "the checkpoint spacing must be above 0 m";
    return {};
}

// The last stage that begins at or before the distance wins, which relies on the rising order
// CheckSource enforces. With stages from 0, 200 and 450 m, a distance of 300 falls in the second,
// and exactly 200 does as well.
int32_t StageAt(const LevelSource& s, float loopDistance) {
    int32_t lateral = s.stages.front().lateral;
    for (const LevelStage& stage : s.stages)
        if (stage.from <= loopDistance) lateral = stage.lateral;
    return lateral;
}

float LoopDistance(const engine::SplinePath& path, float distance) {
    if (!path.closed()) return distance;
    const float lap = path.length();
    // On a lap of 1000 m, 2350 becomes 350, so each lap runs over the same surface and stages.
    return std::fmod(distance, lap);
}

// Direction, distance and progress along points in their order; the last two are marked semilast.
void Link(std::vector<RoadPoint>& points) {
    float progress = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        RoadPoint& p = points[i];
        p.progress = progress;
        if (i + 1 < points.size()) {
            const Vector3 step = points[i + 1].position - p.position;
            p.distanceToNext = step.magnitude();
            p.directionToNext = step.normalized();
            progress += p.distanceToNext;
        } else {
            p.distanceToNext = 0.0f;
            // The last point has no next one, so it takes over the previous direction; a lone
            // point uses its own forward.
            p.directionToNext = i > 0 ? points[i - 1].directionToNext : p.rotation * Vector3::forward();
        }
        // With 5 points this marks indices 3 and 4.
        p.semilast = i + 2 >= points.size();
    }
}

// The first road part lying within the fall clearance below a flat road edge, as a refusal.
std::string CheckClearance(const Samples& samples, const std::vector<RoadLateral>& laterals, float lapLength,
                           bool closed, float spacing) {
    const size_t n = samples.surface.size();
    for (size_t i = 0; i < n; ++i) {
        const RoadLateral& li = laterals[samples.lateral[i]];
        if (IsTube(li)) continue;
        const Vector3 right = samples.rotation[i] * Vector3::right();
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 edge = samples.surface[i] + right * (side * li.maxOffset);
            for (size_t j = 0; j < n; ++j) {
                float apart = std::fabs(samples.loopDistance[i] - samples.loopDistance[j]);
                // On a circuit the shorter way round counts: on a 1000 m lap, samples at 10 and
                // 990 m are 20 m apart, not 980. Repeats of the same place on later laps come out
                // close to 0 and are skipped as well.
                if (closed) apart = std::fmin(apart, lapLength - apart);
                if (apart < kSameStretch) continue;
                // A cheap distance test ahead of the rotation. The reach is at least the sideways,
                // lengthwise and vertical limits below added together, so no sample that would
                // lead to a refusal is dropped here.
                const float reach =
                    laterals[samples.lateral[j]].maxOffset + spacing + TrackBaker::kFallClearance;
                if ((edge - samples.surface[j]).sqrMagnitude() > reach * reach) continue;
                const Vector3 local = Quaternion::Inverse(samples.rotation[j]) * (edge - samples.surface[j]);
                if (std::fabs(local.z) > spacing * 0.5f ||
                    std::fabs(local.x) > laterals[samples.lateral[j]].maxOffset)
                    continue;
                if (local.y > 0.0f && local.y <= TrackBaker::kFallClearance)
                    return fmt::format("the road at {:.0f} m lies {:.1f} m below the road edge at {:.0f} m",
                                       samples.loopDistance[j], local.y, samples.loopDistance[i]);
            }
        }
    }
    return {};
}

BakeResult Refuse(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

}  // namespace

BakeResult TrackBaker::Bake(std::string_view sourceText) {
    std::string error;
    const std::optional<LevelSource> source = LevelSource::Parse(sourceText, error);
    if (!source) return Refuse(error);
    return Bake(*source);
}

BakeResult TrackBaker::Bake(const LevelSource& s) {
    if (std::string reason = CheckSource(s); !reason.empty()) return Refuse(reason);

    const engine::SplinePath path(s.points, s.closed, kPathResolution);
    const float lap = path.length();
    // A circuit's road goes on past the finish by runOut: a 1000 m lap, 2 laps and 60 m of run-out
    // give 2060 m of road with the finish at 2000. On an open track the road is the spline itself,
    // and the finish comes from the source.
    const float total = s.closed ? lap * static_cast<float>(s.laps) + s.runOut : lap;
    const float finishDistance = s.closed ? lap * static_cast<float>(s.laps) : s.finish;
    // The small addition keeps the last point when rounding leaves the quotient just under a whole
    // number. The final + 1 counts the point at 0 m: 2060 m at a spacing of 2 gives 1031 points,
    // while 100 m at a spacing of 3 gives 34, the last at 99 m.
    const size_t n = static_cast<size_t>(std::floor(total / s.spacing + 1e-4f)) + 1;

    Samples samples;
    for (size_t i = 0; i < n; ++i) {
        const float loop = LoopDistance(path, static_cast<float>(i) * s.spacing);
        samples.loopDistance.push_back(loop);
        samples.surface.push_back(path.Evaluate(loop).position);
        samples.rotation.push_back(path.Rotation(loop));
        samples.lateral.push_back(StageAt(s, loop));
    }

    if (std::string reason = CheckClearance(samples, s.laterals, lap, s.closed, s.spacing); !reason.empty())
        return Refuse(reason);

    // Start and finish snap to the nearest road point. A start of 25 m at a spacing of 2 becomes
    // index 13, and startProgress is then 26 m. The tests below keep both indices inside the road,
    // and the subscripts from here on depend on that.
    const int32_t startIndex = static_cast<int32_t>(std::lround(s.start / s.spacing));
    const int32_t finishIndex = static_cast<int32_t>(std::lround(finishDistance / s.spacing));
    const int32_t last = static_cast<int32_t>(n) - 1;
    const float startProgress = static_cast<float>(startIndex) * s.spacing;
    if (startIndex < 0 || startIndex > kStartSearchPoints)
        return Refuse(fmt::format("the start is outside the first {} road points", kStartSearchPoints));
    // With several laps the start has to exceed the grid's depth, so that the whole grid stands
    // past the line; with one lap a start exactly at that depth passes the next test.
    if (s.closed && s.laps > 1 && !(startProgress > kGridDepth))
        return Refuse(
            fmt::format("a {}-lap start is not past the line by more than the grid's depth ({:g} m)", s.laps,
                        kGridDepth));
    if (startProgress < kGridDepth)
        return Refuse(fmt::format("no room for the grid behind the start ({:g} m)", kGridDepth));
    if (finishIndex <= startIndex) return Refuse("the finish is not after the start");
    if (finishIndex > last) return Refuse("the finish lies beyond the end of the road");
    if (last - finishIndex > kFinishSearchPoints)
        return Refuse(fmt::format("the finish is outside the last {} road points", kFinishSearchPoints));
    if (total - finishDistance < kMinRunOut)
        return Refuse(fmt::format("no run-out after the finish ({:g} m)", kMinRunOut));
    // Comes after the range tests because it uses startIndex as a subscript.
    if (IsTube(s.laterals[samples.lateral[startIndex]]))
        return Refuse("the start is not over road (a tube stage)");

    BakedLevel level;
    level.id = s.id;
    level.collection = s.collection;
    level.root = s.root;
    level.centerLine = s.points;
    level.closed = s.closed;
    level.laps = s.laps;
    level.spacing = s.spacing;
    level.roadLaterals = s.laterals;
    level.lighting = s.lighting;
    level.skybox = s.skybox;
    level.no_skybox = s.no_skybox;
    level.farClip = s.farClip;
    level.nitroIndex = s.nitroIndex;
    level.isLoop = s.isLoop;
    level.roadLane = s.roadLane;
    level.timePlay = s.timePlay;
    level.street = s.street;

    level.roadPoints.resize(n);
    for (size_t i = 0; i < n; ++i) {
        RoadPoint& p = level.roadPoints[i];
        const RoadLateral& lateral = s.laterals[samples.lateral[i]];
        p.rotation = samples.rotation[i];
        p.lateralIndex = samples.lateral[i];
        // A tube's point lies on its axis, one radius above the surface, while a flat road's point
        // lies on the surface itself.
        p.position = samples.surface[i] +
                     (IsTube(lateral) ? p.rotation * Vector3::up() * lateral.radius : Vector3::zero());
        const float along = static_cast<float>(i) * s.spacing;
        p.canGenerateKey =
            !IsTube(lateral) && along > startProgress + kKeyMargin && along < finishDistance - kKeyMargin;
    }
    Link(level.roadPoints);
    level.start = {level.roadPoints[startIndex].position, level.roadPoints[startIndex].rotation};
    level.finish = {level.roadPoints[finishIndex].position, level.roadPoints[finishIndex].rotation};

    // The first checkpoint is at the start and the finish gets none: from 26 m with a spacing of
    // 100 they fall at 26, 126, 226 and so on. Since d stays below the finish, the rounded index
    // cannot pass finishIndex. Link has to run before this, as the checkpoint copies its point's
    // progress.
    for (float d = startProgress; d < finishDistance; d += s.checkpointSpacing) {
        const int32_t index = static_cast<int32_t>(std::lround(d / s.spacing));
        if (IsTube(s.laterals[samples.lateral[index]]))
            return Refuse(fmt::format("the checkpoint at {:g} m is not over road (a tube stage)", d));
        const RoadPoint& p = level.roadPoints[index];
        level.checkPoints.push_back({p.position, p.progress, index});
    }

    if (s.twoWay) {
        level.oppositeRoadPoints.resize(n);
        const Quaternion turn = Quaternion::AngleAxis(180.0f, Vector3::up());
        for (size_t i = 0; i < n; ++i) {
            // Filled from the far end, so the oncoming points are in their own driving order: with
            // 1031 points, sample 0 becomes point 1030. The traffic manager mirrors its indices on
            // the same basis.
            RoadPoint& o = level.oppositeRoadPoints[n - 1 - i];
            const RoadLateral& lateral = s.laterals[samples.lateral[i]];
            o.rotation = samples.rotation[i] * turn;
            o.lateralIndex = samples.lateral[i];
            // Twice the half-width to the left puts the two carriageways edge to edge: with a
            // maxOffset of 5 m, their centres are 10 m apart.
            o.position =
                samples.surface[i] - samples.rotation[i] * Vector3::right() * (2.0f * lateral.maxOffset);
        }
        Link(level.oppositeRoadPoints);
    }

    for (size_t k = 0; k < s.objects.size(); ++k) {
        const LevelSourceObject& o = s.objects[k];
        if (o.distance < 0.0f || o.distance > total)
            return Refuse(fmt::format("placed object {} ({}) lies off the road", k, o.type));
        // The pose uses the distance within the lap, but the object keeps the one authored. On a
        // 1000 m lap, an object at 1250 m stands at the 250 m mark and still records 1250.
        const float loop = LoopDistance(path, o.distance);
        const Quaternion rotation = path.Rotation(loop);
        level.objects.push_back(
            {o.type,
             o.distance,
             o.offset,
             {path.Evaluate(loop).position + rotation * Vector3::right() * o.offset, rotation},
             o.settings});
    }
    return {std::move(level), {}};
}

}  // namespace race
