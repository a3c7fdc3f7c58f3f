import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import type { servicePayload } from './productPayload.ts'
import { ServiceItemList, ServiceItemRecord, type ServiceItem } from './productRecords.ts'
import { loggedCall } from './loggedCall.ts'
import { listRows } from './wireRecord.ts'

type ServiceBody = ReturnType<typeof servicePayload>

const logged = loggedCall('ServiceCatalogueService')

export const ServiceCatalogueService = {
  getServices: (includeInactive = false): Promise<ServiceItem[]> =>
    logged('Fetch Services', async () => {
      const reply = await ApiClient.get(`/services${includeInactive ? '?includeInactive=true' : ''}`, { ...signedIn(), reply: 'json', label: 'Fetch Services' })
      return readReply(ServiceItemList, listRows(reply.data), 'Fetch Services')
    }),
  getService: (id: number): Promise<ServiceItem> =>
    logged('Fetch Service', async () => readReply(ServiceItemRecord, (await ApiClient.get(`/services/${String(id)}`, { ...signedIn(), reply: 'body', label: 'Fetch Service' })).data, 'Fetch Service')),
  createService: (body: ServiceBody) => logged('Create Service', async () => (await ApiClient.post('/services', body, { ...signedIn(), reply: 'body', label: 'Create Service' })).data),
  updateService: (id: number, body: ServiceBody) => logged('Update Service', async () => (await ApiClient.put(`/services/${String(id)}`, body, { ...signedIn(), reply: 'body', label: 'Update Service' })).data),
}
