"""The numbers of a run: gauges, money, spec growth, the calendar and the goals, the
relic lots and prices, and the hero levels. First numbers, to be tuned with the
simulator; data/Master/README.md explains the reasoning."""

MASTER_DEFAULT = {
    "MaxHeart": 4,
    "MaxEnergy": 50,
    "StartMoney": 20,
    "WorkMoney": 6,
    "BonusWorkMoney": 3,
    # Spec levels 1 to 10; a spec holds one die per level.
    "ExpTable": [5, 10, 40, 60, 80, 100, 120, 140, 160],
    "BaseExp": 10,
    "BonusExp": 5,
    "PickableCandyNum": 3,
    "PickableRelicNum": 3,
    "Living": 14,
    "FatigueSuccess": 3,
    "Fatigue": 6,
    "RestEnergy": 20,
    # Row f − 1 holds the weekday goals of floor f and the weekend goals of floor f + 1,
    # so every row covers the weeks of two floors.
    "FloorGoal": [
        {"Week": [3, 4, 5, 6, 7]},
        {"Week": [8, 10, 12, 14, 16]},
        {"Week": [17, 19, 21, 23, 25]},
        {"Week": [18, 20, 22, 24, 26]},
    ],
    "BossGoalRate": 7,
}

DECK = {
    # 6 + 29 + 29 + 36 = 100 days; floor 1 ends before its first weekend.
    "FloorTurn": [6, 29, 29, 36],
    "WeekTurn": 7,
    "WeekEndTurn": 2,
    "CardInHand": 4,
    "TrainingCards": ["visual", "body", "intel", "luck"],
    "WorkCards": ["work_visual", "work_body", "work_intel", "work_luck"],
    "RelicCards": ["shop", "chest", "date"],
    "CanDateFloor": 2,
}

PRICE_TABLE = [8, 12, 18, 26, 36]

LOTS = {
    "Shop": {"One": 4, "Two": 4, "Three": 3, "Four": 2, "Five": 1},
    "Chest": {"One": 4, "Two": 3, "Three": 2, "Four": 1, "Five": 0},
    "Date": {"One": 1, "Two": 3, "Three": 3, "Four": 2, "Five": 1},
    "Boss": {"One": 0, "Two": 1, "Three": 3, "Four": 3, "Five": 2},
}

HERO_EXP_TABLE = [300, 600, 1200]
