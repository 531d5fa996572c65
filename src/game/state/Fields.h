/*
 * Lists the declared fields once, as macros that apply a caller's X to each kind and name, so code
 * expanding the same list stays in step with it. The kind settles the C++ type, the start value
 * and the conversion: CREDITS is a Number and is NaN until set-up writes 0, while adCount is a
 * Whole and starts at 0. Any keeps whatever kind it is given, so MUTE_GAME asks MUTE_SOUND for
 * truthy(). Code such as MUZIEK_FADEOUT finds fields by text, so renaming one also means changing
 * such strings. Inside a list, a // comment would swallow the lines joined after it.
 */
#pragma once
// The declared fields of GAME_ROOT, one X-macro list per concern: X(kind, NAME).
// Kinds are those of state/FieldTypes.h.
// Names not declared here live in the record's dynamic map.

// Screen, quality and detail.
#define SKYREND_SCREEN_FIELDS(X) \
  X(Number, STAGEWIDTH)          \
  X(Number, STAGEHEIGHT)         \
  X(Number, STAGE_WH)            \
  X(Text, DETAIL)                \
  X(Bool, DETAIL_WHITE_SMOKE)    \
  X(Bool, DETAIL_SMOKE)          \
  X(Bool, DETAIL_RUBBLE)         \
  X(Number, SMOKE_DELAY)         \
  X(Number, EXPLOSION_DENSITY1)  \
  X(Number, EXPLOSION_DENSITY2)  \
  X(Number, PLANE_INGAME_SCALE)  \
  X(Number, PLANE_UNLOCK_SCALE)  \
  X(Any, VRK_STAGE_WIDTH)        \
  X(Text, WRAPPER_QUALITY)       \
  X(Text, IN_GAME_QUALITY)

// Sound.
#define SKYREND_SOUND_FIELDS(X) \
  X(Any, MUTE_SOUND)            \
  X(Bool, SOUND_STAY_MUTED)     \
  X(Bool, KEEP_MUSIC)           \
  X(Number, VOLUME_FADEOUT)     \
  X(Number, VOLUME_FADEIN)      \
  X(Text, SND)                  \
  X(Any, SNDTRANSFORM)          \
  X(Bool, MUZIEKCREATE)         \
  X(Bool, GELUIDCREATE)

// Input and controls.
#define SKYREND_INPUT_FIELDS(X)                  \
  X(Bool, ACCELEROMETER_SUPPORTED)               \
  X(Bool, ACCELEROMETER_SUPPORTED2)              \
  X(Any, ACCELEROMETER)                          \
  X(Number, ACCELEROMETER_ANGLE)                 \
  X(Number, slider_sensitivity)                  \
  X(Bool, SET_CROSSHAIR)                         \
  X(ListRef, OBJECTMAN_ALSO_WITH_KEYCODE_CODES)  \
  X(Any, DRAG_OBJECT)                            \
  X(Number, DRAG_TIME)                           \
  X(Bool, LEVELMENU_DRAG_DROP)

// Campaign, level and progress.
#define SKYREND_CAMPAIGN_FIELDS(X)              \
  X(ListRef, CINEMATS)                          \
  X(Number, CINEMATICS_CNT)                     \
  X(ListRef, CIN_CNT_BALLOON)                   \
  X(ListRef, CIN_CNT_BOSSLEVELS)                \
  X(Bool, DETECT_LEVEL)                         \
  X(Text, NEXT_LEVEL_NUMBER)                    \
  X(Number, CREDITS)                            \
  X(ListRef, UNLOCKED_ITEMS)                    \
  X(ListRef, UNLOCKED_TEMP)                     \
  X(Text, CURRENT_LEVEL)                        \
  X(Text, POST_MISSION)                         \
  X(Bool, BALLOON_BATTLE)                       \
  X(Bool, BALLOON_BATTLE_CAMPAIGN)              \
  X(Bool, BALLOON_BATTLE_FAILED)                \
  X(Bool, RETURN_TO_EDITOR)                     \
  X(Bool, EDITOR_MODE)                          \
  X(Bool, CINEMATICS_ONLYONCE)                  \
  X(Bool, END_LEVEL_WHEN_STORYTELLER_CLOSES)    \
  X(Text, MISSION_MESSAGE)                      \
  X(ListRef, LEVELGOALS)                        \
  X(ListRef, LEVELGOALS_LEVELSTATS)             \
  X(Bool, GAMEPLAY)                             \
  X(Bool, PAUSE)                                \
  X(ListRef, TRANSITIONS_ARRAY)

// Advert bookkeeping.
#define SKYREND_ADVERT_FIELDS(X) \
  X(Bool, bShowAdGameLoad)       \
  X(Bool, bShowAdOnLoop)         \
  X(Whole, adCount)

// Story.
#define SKYREND_STORY_FIELDS(X)  \
  X(Text, STORY)                 \
  X(Number, STORY_I)             \
  X(Text, CHUNK)                 \
  X(Bool, TELL_STORY)            \
  X(Unsigned, STORYTELLER_COLOR) \
  X(Text, STORYTELLER_SIDE)      \
  X(ListRef, COMMAND_POSSES)

// The level's lists of live objects, the player's statistics and the scratch points.
#define SKYREND_LEVEL_FIELDS(X)       \
  X(ListRef, ALLPLANES)               \
  X(ListRef, PICKUPS)                 \
  X(ListRef, PICKUPS_FX)              \
  X(Number, PLAYER_SHOTS_FIRED)       \
  X(Number, PLAYER_SHOTS_HIT)         \
  X(Number, PLAYER_PLANES_DOWNED)     \
  X(Number, LEVELSTATS_PLANES_LOST)   \
  X(Number, LEVELSTATS_ENEMY_LOST)    \
  X(Number, LEVELSTATS_TOTAL_SHOTS)   \
  X(Number, LEVELSTATS_TOTAL_HITS)    \
  X(Number, PLANE_I)                  \
  X(PointXY, playerLastPoint)         \
  X(PointXY, ePoint)

// Flight and combat constants.
#define SKYREND_CONSTANT_FIELDS(X)     \
  X(Number, PLANE_MAXSPEED)            \
  X(Number, PLANE_MAXSPEED_NODIVIDE)   \
  X(Number, PLANE_MAXTURNSPEED)        \
  X(Number, BACKGROUND_SPEED)          \
  X(Number, BULLET_SPEED)              \
  X(Number, BULLET_MAXTRAVEL)          \
  X(Number, BULLET_HITTEST_RANGE)      \
  X(Number, ROCKET_SPEED)              \
  X(Number, IN_ENEMY_RANGE)            \
  X(Number, MAXANGLE_HALFTURRET)       \
  X(Number, HORTEN_RADAR_DISTANCE)     \
  X(Number, RADAR_SCALE)               \
  X(Number, BOSSES_IN_LEVEL)           \
  X(Text, BOSS_WEAPON)                 \
  X(Number, DEPLOY_TIME)               \
  X(Number, MAX_DEPLOYS)               \
  X(Bool, INVASION_STRIPES)            \
  X(Bool, RED_FLASH_SET)               \
  X(Text, NEWC)                        \
  X(Bool, SECOND_FIRE_NONE)

// Editor.
#define SKYREND_EDITOR_FIELDS(X)        \
  X(Bool, NEWPLN)                       \
  X(Number, MAX_AIRPLANES)              \
  X(Number, BOUNDARIES)                 \
  X(Number, DRAG_DROP_PRECISE)          \
  X(Bool, EDITOR_ALL_PLANES_UNLOCKED)

// The level editor's screen: the press mode, its panels, lists, buttons and music.
#define SKYREND_EDITOR_SCREEN_FIELDS(X) \
  X(Text, EDITOR_Mode)                  \
  X(Layer, MENU2)                       \
  X(Layer, SUBMENU1)                    \
  X(Layer, SUBMENU2)                    \
  X(Layer, SUBMENU3)                    \
  X(Layer, NEWPLANEBUTTON)              \
  X(Layer, FLYBUTTON)                   \
  X(Layer, NO_PLAYER)                   \
  X(Layer, SCROLLBUTTONS_1)             \
  X(Layer, SCROLLBUTTONS_2)             \
  X(Bool, ALL_UNLOCKED)                 \
  X(Channel, EDITOR_MUSIC)

// Tables, caches and pre-drawing (the pictures themselves are object fields).
#define SKYREND_TABLE_FIELDS(X)               \
  X(ListRef, AIRPLANES)                       \
  X(ListRef, BACKS)                           \
  X(ListRef, PRE_RENDER_PACKAGES)             \
  X(Whole, PRE_RENDER_SEQ)                    \
  X(Bool, ALWAYS_SCALE_VECTOR)                \
  X(ListRef, FLIPBOOK_PAGES)                  \
  X(Number, FLIPBOOK_CUR)                     \
  X(Text, LEVELMENU_BG_NAME)                  \
  X(Number, vFrame)                           \
  X(Number, v2Frame)                          \
  X(Number, UNLOCKED_RUNWAY_SCROLL_SPEED)     \
  X(ListRef, mArray)                          \
  X(ListRef, REUSED_STORAGES)                 \
  X(Number, BESTSPEED)                        \
  X(Number, HEAVIEST)                         \
  X(Number, LIGHTEST)                         \
  X(Number, BESTFIREPOWER)

// Build switches, fixed by the set-up step.
#define SKYREND_SWITCH_FIELDS(X) \
  X(Bool, USE_REUSING)           \
  X(Bool, TIME_CORRECTION)       \
  X(Bool, TRACE_ERRORS)          \
  X(Bool, SKIP_LEVEL_KEY)        \
  X(Bool, SMOOTHING)             \
  X(Bool, BLOW_UP_CLOUDS)        \
  X(Bool, PRE_LOAD_BACKGROUNDS)

// Layers, pictures and channels.
#define SKYREND_OBJECT_FIELDS(X)                  \
  X(Layer, CONTAINER)                             \
  X(Layer, CONTAINER2)                            \
  X(Layer, STAGE)                                 \
  X(Layer, HUD)                                   \
  X(Layer, BACKGROUND)                            \
  X(Layer, CLOUDS)                                \
  X(Layer, AREYOUSURE)                            \
  X(Layer, AREYOUSURE_MENU)                       \
  X(Layer, MENU1)                                 \
  X(Layer, TRANSITIONS_LOOPMC)                    \
  X(Layer, BUY_POWERUPS_SCREEN)                   \
  X(Layer, BUY_POWERUPS_BUTTON)                   \
  X(Layer, PICKUP_INFO_MC)                        \
  X(Layer, RADAR)                                 \
  X(Layer, ROCKET_MC)                             \
  X(Layer, LIFE_HUD)                              \
  X(Layer, SKIPTUT_BUTTON)                        \
  X(Layer, STORYTELLER)                           \
  X(Layer, STORYTELLER_OBJECTS)                   \
  X(Layer, STORY_BEAM1)                           \
  X(Layer, STORY_BEAM2)                           \
  X(Layer, UNLOCKED_PLANE)                        \
  X(Layer, MUTE_BUTTON)                           \
  X(Layer, TABLET_CONTROL1)                       \
  X(Layer, TABLET_CONTROL2)                       \
  X(Flying, PLAYER)                               \
  X(Layer, PRE_RENDER_SCREEN_MC)                  \
  X(Layer, PAUSE_MC)                              \
  X(Layer, PAUSE_MEN)                             \
  X(Layer, BLACK_MC)                              \
  X(Layer, SLIDERBOX)                             \
  X(Layer, ON_CLOSE_MC)                           \
  X(Channel, GAME_MUSIC)                          \
  X(Channel, UNLOCKED_MUSIC)                      \
  X(Picture, FIREBUTTON_MC_BITMAPDATA)            \
  X(Picture, BACK_BUTTON_BMP)                     \
  X(Picture, MUTE_BUTTON_BMP)                     \
  X(Picture, TUT_BMP)                             \
  X(Picture, TUT_DEVICE_BMP1)                     \
  X(Picture, TUT_DEVICE_BMP2)                     \
  X(Picture, TUT_THUMB_BMP1)                      \
  X(Picture, TUT_THUMB_BMP2)                      \
  X(Picture, BULLET_HOLES_BMP)                    \
  X(Picture, FLIPBOOK_BMP1)                       \
  X(Picture, FLIPBOOK_BMP2)                       \
  X(Picture, FLIPBOOK_BMP3)                       \
  X(Picture, FLIPBOOK_BMP4)                       \
  X(Picture, vidBMPData)                          \
  X(Picture, BMPD)                                \
  X(Picture, noiseBitmap)                         \
  X(Bitmap, vidBMP)                               \
  X(Bitmap, BMPBitmap)

// Flight: the level's lists, layers and counters set by the level build.
#define SKYREND_FLIGHT_LEVEL_FIELDS(X)        \
  X(ListRef, BULLETS)                         \
  X(ListRef, SMOKES)                          \
  X(ListRef, EXPLOSIONS)                      \
  X(ListRef, FIRES)                           \
  X(ListRef, RUBBLES)                         \
  X(ListRef, PLANE_PARTS)                     \
  X(ListRef, PARACHUTES)                      \
  X(Layer, CRSHAIR)                           \
  X(Number, CREDITS_BACKUP)                   \
  X(Number, TEMP_NO_GUNS)                     \
  X(Number, SHAKE_CNT)                        \
  X(Number, SHAKE_COUNT)                      \
  X(Bool, DO_SHAKE_LITTLE)                    \
  X(Number, RADARLENGTH)                      \
  X(Number, DEPLOYEE_MAXLIFE)                 \
  X(Bool, PLANE_IS_DAMAGED_AT_START)          \
  X(Bool, PLANE_IS_HEAVILY_DAMAGED_AT_START)

// Flight: the pictures of the start-up pre-render pass (the families read by a composed name,
// "PICKUP_INFO_BMP_" + kind, "PICKUP_DOT_BMP_" + kind and "LIFEHUD" + n, are dynamic).
#define SKYREND_FLIGHT_PICTURE_FIELDS(X)      \
  X(Picture, SKIP_TUTORIAL_BUTTON)            \
  X(Picture, RADAR_BMP)                       \
  X(Picture, CROSSHAIR_DOT_BMP)               \
  X(Picture, BULLET_BitmapData)               \
  X(Picture, EXPLOSION_DATA)                  \
  X(Picture, FIRE_DATA)                       \
  X(Picture, SMOKE_W_DATA)                    \
  X(Picture, SMOKE_B_DATA)                    \
  X(Picture, RADAR_DOT_RO)                    \
  X(Picture, RADAR_DOT_GR)                    \
  X(Picture, RADAR_DOT_GE)                    \
  X(Picture, RADAR_DOT_WH)                    \
  X(Picture, ROCKET_MC_BITMAPDATA)            \
  X(Picture, RADAR_DOT_PU_AG)                 \
  X(Picture, RADAR_DOT_PU_LI)                 \
  X(Picture, RADAR_DOT_PU_PO)                 \
  X(Picture, RADAR_DOT_PU_SP)                 \
  X(Picture, RADAR_DOT_PU_ST)                 \
  X(Picture, RADAR_DOT_PU_CR)                 \
  X(Picture, RADAR_DOT_PU_BU)                 \
  X(Picture, TURBO_BMP)                       \
  X(Picture, OUTOFRANGE_BMP)                  \
  X(Picture, PARACHUTE_BMP)                   \
  X(Picture, BUY_POWERUPS_BUTTON_BITMAP)      \
  X(Picture, BUY_POWERUPS_BUTTON_B_BITMAP)    \
  X(Picture, CROSSHAIR)

// Play: the camera's memory of the player, the frame's indicator choice, the tow cable and the
// play banners.
#define SKYREND_PLAY_FIELDS(X) \
  X(Number, PLAYER_LAST_X)     \
  X(Number, PLAYER_LAST_Y)     \
  X(Number, PLAYER_LAST_ROT)   \
  X(Any, INDICATOR_OBJECT)     \
  X(Number, INDICATOR_DIST)    \
  X(Bool, NO_INDICATOR)        \
  X(Any, TOWCABLE)             \
  X(Layer, TURBO)              \
  X(Layer, OUTOFRANGE_MC)

// Effects and HUD: the screen shake's strength (none before the first shake of the run), the
// HUD's red picture of a hit on the player, the target indicator and the prepared phase banner.
#define SKYREND_FLIGHT_EFFECT_FIELDS(X) \
  X(Number, SHAKE_FORCE)                \
  X(Layer, RED_FLASH_MC)                \
  X(Any, INDICATOR)                     \
  X(Picture, MISSION_INFO_BITMAPDATA)

// The title and the studio's screens: the title music's channel and the open credits.
#define SKYREND_FRONT_FIELDS(X) \
  X(Channel, TITLE_MUSIC)       \
  X(Layer, VRK_CREDITS_SCREEN)

// Bosses: the point a towed glider steers to, made on first use and kept for the run.
#define SKYREND_BOSS_FIELDS(X) X(Flying, GIGANT_TARGET)

// Campaign flow: the black fades, the objective banner, the radio storyteller and the films.
#define SKYREND_CAMPAIGN_FLOW_FIELDS(X) \
  X(Layer, BLACK_FADE)                  \
  X(Layer, MESSAGE)                     \
  X(Number, prev_CHUNK)                 \
  X(ListRef, STORYTELLER_COMMANDS)      \
  X(Number, WAIT_FOR_COMMAND)           \
  X(Number, COMMAND_POS)                \
  X(Number, STORYTELLER_MAXWIDTH)       \
  X(Bitmap, STORYTELLER_BITMAP)         \
  X(Channel, STORYTELLER_SOUND)         \
  X(Layer, lssn_MC)                     \
  X(Layer, VID)                         \
  X(Text, VIDEO_LNK)                    \
  X(Text, VIDEO_STORY)

// The briefing desk, its book, photo and statistics pages.
#define SKYREND_DESK_FIELDS(X)       \
  X(Number, MENU_WIDTH)              \
  X(Number, MENU_HEIGHT)             \
  X(Bool, LEVELMENU_STATS)           \
  X(Text, OBJECTIVES_TEXT)           \
  X(Text, SMALL_PIC1)                \
  X(Text, SMALL_PIC2)                \
  X(Bool, YOU1)                      \
  X(Bool, YOU2)                      \
  X(ListRef, BALLOON_BATTLE_RANK)    \
  X(Picture, LEVELMENU_BG)           \
  X(Picture, LEVELMENU_PAGE)         \
  X(Picture, LEVELMENU_PAGE_PLANE)   \
  X(Channel, LEVELMENU_MUSIC)        \
  X(Layer, LEVELMENU_BUTTON)         \
  X(Layer, CH_BUTTON)                \
  X(Layer, BUTTONS_MC)               \
  X(Layer, FAN)                      \
  X(Layer, RECORD_P)                 \
  X(Layer, FLIPBOOK)                 \
  X(Any, LEVELMENU_PHOTO_TIMER)

// The hangar screens: the unlocked-aircraft screen's batch and the choose-aircraft screen.
#define SKYREND_HANGAR_FIELDS(X) \
  X(Text, UNLOCKED_SCENERY)      \
  X(Text, CURRENT_UNLOCKED)      \
  X(Layer, UNLOCKED_PAUSE)       \
  X(Layer, UNLOCKED_INFOBMP)     \
  X(Text, UNLOCKED_LNK)          \
  X(Layer, RUNWAY)               \
  X(Any, CHOOSE_OWN_AIRCRAFT)

// Joins all the lists above into one, each taken exactly once: ten directly and the other twelve
// through SKYREND_VALUE_FIELDS. A new list has to be added here or there, but not in both, or X
// would be applied twice to the same names; a list in neither is left out of this expansion.
// SKYREND_VALUE_FIELDS may be defined further down, because a macro's body is expanded only where
// it is used. The parts follow one another with no separator, so X must supply any semicolon or
// comma itself. The order here is the order in which X meets the fields, which becomes the member
// order if X declares members.
#define SKYREND_ALL_FIELDS(X)    \
  SKYREND_DESK_FIELDS(X)         \
  SKYREND_VALUE_FIELDS(X)        \
  SKYREND_FRONT_FIELDS(X)        \
  SKYREND_BOSS_FIELDS(X)         \
  SKYREND_FLIGHT_EFFECT_FIELDS(X) \
  SKYREND_OBJECT_FIELDS(X)       \
  SKYREND_FLIGHT_LEVEL_FIELDS(X) \
  SKYREND_FLIGHT_PICTURE_FIELDS(X) \
  SKYREND_CAMPAIGN_FLOW_FIELDS(X) \
  SKYREND_HANGAR_FIELDS(X) \
  SKYREND_EDITOR_SCREEN_FIELDS(X)

// Groups the lists made up mostly of numbers, texts, switches and list references, and can be
// expanded alone when the layers, pictures and channels of the other lists are not wanted. The
// split is not strict: SKYREND_PLAY_FIELDS brings in the layers TURBO and OUTOFRANGE_MC, and some
// Any fields can hold objects, as ACCELEROMETER does after set-up. An X used with this list must
// therefore accept the Layer kind too. SKYREND_ALL_FIELDS already contains this list, so expanding
// both with the same X in one scope would repeat every name in it.
#define SKYREND_VALUE_FIELDS(X) \
  SKYREND_SCREEN_FIELDS(X)      \
  SKYREND_SOUND_FIELDS(X)       \
  SKYREND_INPUT_FIELDS(X)       \
  SKYREND_CAMPAIGN_FIELDS(X)    \
  SKYREND_ADVERT_FIELDS(X)      \
  SKYREND_STORY_FIELDS(X)       \
  SKYREND_LEVEL_FIELDS(X)       \
  SKYREND_CONSTANT_FIELDS(X)    \
  SKYREND_EDITOR_FIELDS(X)      \
  SKYREND_TABLE_FIELDS(X)       \
  SKYREND_SWITCH_FIELDS(X)      \
  SKYREND_PLAY_FIELDS(X)
