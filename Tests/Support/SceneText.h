#pragma once

#include <map>
#include <string>
#include <vector>

// Small scenes are put together from text in which every object is followed by a comma.
namespace Tests {

/// The JSON list of those objects.
std::string ListOf(const std::string& objects);

/// Items within the reach of a player at the origin: "/1", "/2" and so on, made from the templates of these names.
std::string ItemsInReach(const std::vector<std::string>& items);

/// A usable box above them, with further components. Each `place` lies a little further to the right.
std::string BoxInReach(const std::string& name, int place, const std::string& components, bool isClosed = false);

/// What checking the assets says of a gameplay scene with those objects, one fault to a line.
std::string FaultsOfScene(const std::string& objects, std::map<std::string, std::string> files = {});

} // namespace Tests
