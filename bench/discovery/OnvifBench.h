#pragma once

// ONVIF mode of bench-discovery: COUNT ONVIF lab devices, the lab losing lossPercent of the datagrams
// both ways; runs discoveries by our engine (probes to the lab's port only), each timed until every
// device is listed; then, inside a private network namespace only, onvif-util -a on the same lab.
void onvifBench(int argc, char **argv, int count, double lossPercent, int runs);
