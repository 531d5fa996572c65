#pragma once
// The statistics of a won mission, read off the world layer: the two flipbook pages of a
// mission, or the ranking of a balloon battle. The arithmetic is apart from the drawing so that
// it can be checked on any layer of sprites that carry the flying objects' keys.
#include <memory>
#include <string>

#include "rt/value/Value.h"

namespace rt {
class BitmapData;
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

struct MissionFigures {
  double ownLosses = 0, enemyLosses = 0, totalShots = 0, totalHits = 0;
  double playerShots = 0, playerHits = 0, playerDowned = 0;
  std::string topShooter, topAce;
  bool you1 = true, you2 = true;  // the player is the top shooter, the top ace
  std::string objectives;
};

// Over the world layer and the carried totals; needs a player.
MissionFigures missionFigures(const GameRoot& g);
// One record {DOWNED, LNK, ISPLAYER} per child of the layer with a link id other than "BALLOON".
rt::List balloonRanking(const GameRoot& g);
// "ALL OBJECTIVES MET" for more than one goal, the goal's own line for one, "" for none.
std::string objectivesLine(const rt::List& goalsMet);
// Hits in percent of shots to hundredths, halves up; 0 without shots.
double accuracy(double hits, double shots);
// A number in its shortest decimal form: 12, 33.33, 12.5.
std::string shortNumber(double value);
// TEXT1 and TEXT2 of the first page.
std::string missionText(const MissionFigures& f);
std::string playerText(const MissionFigures& f);
// The first page's drawing with the figures filled in.
std::shared_ptr<rt::DisplayObjectContainer> statisticsPage(const MissionFigures& f);
// The second page's drawing: the photos of SMALL_PIC1 and SMALL_PIC2, marked by YOU1 and YOU2.
std::shared_ptr<rt::DisplayObjectContainer> topPilotsPage(GameRoot& g);

// The statistics of the won level into FLIPBOOK_BMP1, SMALL_PIC1/2 and YOU1/2, or into
// BALLOON_BATTLE_RANK after a balloon battle; the carried totals start again from 0. Without a
// player the level has failed instead.
void CREATE_LEVEL_STATS(GameRoot& g);
// The second page, top shooter and top ace, into FLIPBOOK_BMP2.
void CREATE_LEVELPAGE2(GameRoot& g);

}  // namespace skyrend
