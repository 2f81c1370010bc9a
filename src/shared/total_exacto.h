#pragma once
// A total of many amounts, in ten-thousandths. One amount fits the money
// type (64 bits), a sum of two near its end does not: totals are held in 128
// bits, which no sum of the amounts a file can hold (2^31 rows of at most
// 2^63) reaches.
__extension__ typedef __int128 TotalExacto;
