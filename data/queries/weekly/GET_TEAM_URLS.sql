SELECT "SportsLine URL", "College Football News URL", "ESPNET URL", "FOX URL", "SI URL", "TSN URL",
       "USA Today URL", "Yahoo URL", "Official Football URL", "Unofficial Team URL", "Conference Football URL",
       "Tarnlink URL", "Alumni Tracker URL", "Wikipedia Football URL", "Official URL", "Wikipedia Athletics URL",
       "ID"
FROM "Team URLs" WHERE "ID" = :ID
