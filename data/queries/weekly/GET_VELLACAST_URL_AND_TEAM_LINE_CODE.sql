SELECT "Vellacast URL", "Team Line Code" FROM "Team URLs" WHERE "ID" = :ID
