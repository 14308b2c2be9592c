/*
 * Reads an authored level from JSON into a LevelSource. Parse checks the shape of the text: that
 * the compulsory members are there and that the root is a known one. Whether the values make a
 * drivable road is left to TrackBaker, which refuses such things as an empty list of laterals or
 * stages out of order. The first problem found ends the parse with its reason in error.
 */
#include "race/Track/Baker/LevelSource.h"

#include "race/Track/TrackJson.h"

namespace race {
namespace {

using platform::Json;
using platform::JsonText;

}  // namespace

std::optional<LevelSource> LevelSource::Parse(std::string_view text, std::string& error) {
    const platform::JsonParseResult parsed = JsonText::Parse(text);
    if (!parsed.ok()) {
        error = "not JSON: " + parsed.error;
        return std::nullopt;
    }
    const Json& j = *parsed.value;
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LevelSource s;
    if (!JsonText::Read(j, "id", s.id) || s.id.empty()) {
        error = "no \"id\"";
        return std::nullopt;
    }
    JsonText::Read(j, "collection", s.collection);
    JsonText::Read(j, "root", s.root);
    // Compared after the read, so a source that names no root is judged by the struct's default,
    // "LevelRoadMap", which passes.
    if (s.root != "LevelRoadMap" && s.root != "LevelRoadMapNitro" && s.root != "LevelRoadMapStreetRacing") {
        error = "unknown root \"" + s.root + "\"";
        return std::nullopt;
    }
    const Json* line = JsonText::Member(j, "centerLine");
    // The points sit one level down, beside "closed" and "laps". A missing centre line and one
    // without points end in the same refusal.
    const Json* points = line ? JsonText::Member(*line, "points") : nullptr;
    if (!points || !points->is_array()) {
        error = "no \"centerLine\" with \"points\"";
        return std::nullopt;
    }
    for (const Json& p : *points) {
        engine::Vector3 v;
        if (!TrackJson::Read(p, v)) {
            error = "a centre-line point is not three numbers";
            return std::nullopt;
        }
        s.points.push_back(v);
    }
    JsonText::Read(*line, "closed", s.closed);
    JsonText::Read(*line, "laps", s.laps);
    JsonText::Read(j, "spacing", s.spacing);
    // An absent list reads as an empty one and passes here; TrackBaker then refuses it with "no
    // laterals". The stages below work the same way, with "no stages".
    for (const Json& l : j.value("laterals", Json::array())) {
        RoadLateral lateral;
        // Only the width is compulsory. TrackBaker treats a lateral with a radius of 0 as flat
        // road.
        if (!JsonText::Read(l, "maxOffset", lateral.maxOffset)) {
            error = "a lateral without \"maxOffset\"";
            return std::nullopt;
        }
        JsonText::Read(l, "radius", lateral.radius);
        JsonText::Read(l, "keyGenerateOffset", lateral.keyGenerateOffset);
        JsonText::Read(l, "falloutBias", lateral.falloutBias);
        s.laterals.push_back(lateral);
    }
    for (const Json& st : j.value("stages", Json::array())) {
        LevelStage stage;
        if (!JsonText::Read(st, "from", stage.from) || !JsonText::Read(st, "lateral", stage.lateral)) {
            error = "a stage without \"from\" and \"lateral\"";
            return std::nullopt;
        }
        s.stages.push_back(stage);
    }
    // The start is compulsory but the finish is not, because on a circuit TrackBaker works out the
    // finish from the lap length and the lap count.
    if (!JsonText::Read(j, "start", s.start)) {
        error = "no \"start\"";
        return std::nullopt;
    }
    JsonText::Read(j, "finish", s.finish);
    JsonText::Read(j, "runOut", s.runOut);
    JsonText::Read(j, "checkpointSpacing", s.checkpointSpacing);
    JsonText::Read(j, "lighting", s.lighting);
    JsonText::Read(j, "skybox", s.skybox);
    JsonText::Read(j, "no_skybox", s.no_skybox);
    JsonText::Read(j, "farClip", s.farClip);
    JsonText::Read(j, "nitroIndex", s.nitroIndex);
    JsonText::Read(j, "isLoop", s.isLoop);
    // The presence of this member is what makes the map two-way; there is no separate switch for
    // it.
    if (const Json* street = JsonText::Member(j, "street")) {
        s.twoWay = true;
        JsonText::Read(*street, "lanes", s.roadLane);
        JsonText::Read(*street, "timePlay", s.timePlay);
        if (street->is_object())
            for (const auto& [member, value] : street->items())
                if (member != "lanes" && member != "timePlay") s.street[member] = value;
    }
    for (const Json& o : j.value("objects", Json::array())) {
        LevelSourceObject object;
        if (!JsonText::Read(o, "type", object.type) || !JsonText::Read(o, "distance", object.distance)) {
            error = "a placed object without \"type\" and \"distance\"";
            return std::nullopt;
        }
        JsonText::Read(o, "offset", object.offset);
        for (const auto& [member, value] : o.items())
            if (member != "type" && member != "distance" && member != "offset")
                object.settings[member] = value;
        s.objects.push_back(std::move(object));
    }
    return s;
}

}  // namespace race
