SELECT "AccuWeather URL", "CNN Weather URL", "NWS Weather URL", "NBC Weather Plus URL", "Netscape Weather URL",
       "USA Today Weather URL", "TWC Weather URL", "WU Weather URL", "Yahoo Weather URL", "Weather Phone"
FROM "Weather URLs" WHERE "ID" = :ID
