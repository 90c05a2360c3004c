#pragma once

namespace ink {

/// The enumerations that tables, battle and screens share. Tables hold their numbers, so these never change.
struct Enums {
  /// The keys of the global table. Times are in seconds.
  enum class GlobalNum {
    AdReduceTime,
    NormalBoxOpenTime,
    PrimeBoxOpenTime,
    MaxLevel,
    MaxCorrectionLevel,
    AdCoinPerDay,
    AdCoinCD,
    AdCoinMultiply,
    AdGachaPerDay,
    AdGachaCD,
    IdleRewardCoins,
    IdleRewardGems,
    IdleRewardMaxTime,
    BonusPerInk,
    Event1FreeTimes,
    Event1Coins,
    Event1Gems,
    Event1WaveSpace,
    Event1Commander,
    Event1InkSubsidy,
    Event1Recovery,
    Event1Scene,
    ReinforcementGems,
    IdleRewardRemindTime,
    SpinStartPrice,
    SpinIncreasedPrice,
    CoinPackLevel,
    CoinPackMulti1,
    CoinPackMulti2,
    CoinPackMulti3,
    CommanderRespawnTime,
    AdGems,
    AdGemsTimePerDay,
    AdGemsCD,
    ExtraInk,
    StimpackTimePerAd,
    StimpackMaxTime,
    StimpackInk,
    StimpackGemsReward,
    StimpackGemsCost,
    IronCurtainRadius,
    IronCurtainDuration,
    End,  ///< no key
  };

  /// The pool that a card is drawn from.
  enum class GetCardType {
    Buy,
    NormalTreasure,
    MaxTreasure,
    ADPool,
    BeginPool,
    GemPool,
    Gem10Pool,
    heroPool,
    commanderPackPool
  };

  enum class CardType { Stronghold, MachineGun, Ink, Airship, FootMan, fireMan, RpgMan, RocketCar, Tank };

  /// A unit's armour class, which chooses the attacker's damage factor.
  enum class UnitType { Footman = 1, Armor, Other };

  enum class EntitySide { Enemy, team };

  enum class EntityState { Idle, Move, Attack, Dead, Blow, InAir };

  /// The kind of a unit. For the player's units it is the card's id, also where no name is listed.
  enum class EntityType {
    Null = 0,
    Pistol = 1001,
    Rpg,
    Fire,
    Rocket,
    Tank,
    GRENADIER,
    TESLAGUN,
    GATLING,
    SHIELD,
    SNIPER,
    MINE,
    Jeep,
    ROCKETCAR,
    PrismTank = 1015,
    TeslaTank,
    DualRocket = 1018,
    Stronghold = 2001,
    Tower,
    airShip,
    plane,
    EPistol,
    EFire,
    ETank,
    ERocket,
    ERpg,
  };

  enum class SkillClassName { InfantryAttackUp = 1, Bombing, InkRecover, AttackSpeedUp, Summon };

  enum class SceneSkillClass { BombingArea = 100, Meteorite, RadiatingArea };
};

}  // namespace ink
