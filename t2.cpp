#include "netz/leitung_mosquitto.h"
#include <cstdio>
int main(){ std::string f; auto l = leitung_mosquitto("mqtts://127.0.0.1:18851", f, {3000, true});
 l->verbinden("zelmor-x", {"zelmor/1/s/x", "w"}, {1, true, 10}, "zelmor/1/X/#");
 for (int i=0;i<30;i++){ l->arbeiten(100); printf("%d v=%d f=%s\n", i, l->verbunden(), l->fehler().c_str()); }
}
