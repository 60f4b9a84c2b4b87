SELECT "Value" FROM "Tolvar Registry" WHERE "Key" = :keyfield
