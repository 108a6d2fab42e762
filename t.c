#include <mosquitto.h>
#include <stdio.h>
#include <errno.h>
#include <string.h>
static void on_log(struct mosquitto*m, void*d, int l, const char*s){ printf("log %d: %s\n", l, s); }
static void on_con(struct mosquitto*m, void*d, int rc){ printf("connect rc=%d\n", rc); }
static void on_dis(struct mosquitto*m, void*d, int rc){ printf("disconnect rc=%d\n", rc); }
int main(){ mosquitto_lib_init(); struct mosquitto*m=mosquitto_new("t", true, NULL);
 mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
 mosquitto_log_callback_set(m,on_log); mosquitto_connect_callback_set(m,on_con); mosquitto_disconnect_callback_set(m,on_dis);
 printf("tls_set %d\n", mosquitto_tls_set(m, NULL, "/etc/ssl/certs", NULL, NULL, NULL));
 printf("opts %d\n", mosquitto_tls_opts_set(m, 1, NULL, NULL));
 int rc = mosquitto_connect_async(m, "127.0.0.1", 18851, 5); printf("connect_async %d %s\n", rc, strerror(errno));
 for (int i=0;i<20;i++){ rc = mosquitto_loop(m, 100, 1); printf("loop %d sock %d\n", rc, mosquitto_socket(m)); if (rc) break; }
}
