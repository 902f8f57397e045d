# The frequency window's chart drawn by gnuplot: 35 bars of how often each number was drawn.
#     gnuplot -c bars.gp COUNTS.dat OUTPUT.png
set terminal png size 638,440
set output ARG2
set title "Past 208 Draws"
set style fill solid
set boxwidth 0.5
set xrange [0:36]
set xtics 1,1,35 font ",7"
set yrange [0:*]
unset key
plot ARG1 using 1:2 with boxes linecolor rgb "purple"
