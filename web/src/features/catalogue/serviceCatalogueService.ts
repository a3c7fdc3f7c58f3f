import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import type { servicePayload } from './productPayload.ts'
import { ServiceItemList, ServiceItemRecord, type ServiceItem } from './productRecords.ts'
import { loggedCall } from '../../shared/serviceCalls/loggedCall.ts'
import { listRows } from './wireRecord.ts'

type ServiceBody = ReturnType<typeof servicePayload>

const logged = loggedCall('ServiceCatalogueService')

const ServiceRows = z.preprocess(listRows, ServiceItemList)
const byId = (id: number): string => `/services/${String(id)}`

const fetchServices = endpoint({ method: 'GET', path: (includeInactive: boolean) => `/services${includeInactive ? '?includeInactive=true' : ''}`, reply: ServiceRows, label: 'Fetch Services', read: 'json' })
const fetchService = endpoint({ method: 'GET', path: byId, reply: ServiceItemRecord, label: 'Fetch Service' })
const postService = endpoint({ method: 'POST', safety: 'plain', path: '/services', reply: Acknowledged, label: 'Create Service' })
const putService = endpoint({ method: 'PUT', safety: 'plain', path: byId, reply: Acknowledged, label: 'Update Service' })

export const ServiceCatalogueService = {
  getServices: (includeInactive = false): Promise<ServiceItem[]> => logged('Fetch Services', () => fetchServices({ params: includeInactive })),
  getService: (id: number): Promise<ServiceItem> => logged('Fetch Service', () => fetchService({ params: id })),
  createService: (body: ServiceBody) => logged('Create Service', () => postService({ body })),
  updateService: (id: number, body: ServiceBody) => logged('Update Service', () => putService({ params: id, body })),
}
