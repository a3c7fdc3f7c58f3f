import { z } from 'zod'
import type { BusinessInfo } from './businessRecord.ts'

const Text = z.string().optional()
const Flag = z.boolean().optional()

const OutletDevice = z.looseObject({
  id: z.string(),
  description: Text,
  pointOfSaleId: z.number().optional(),
  isActive: Flag,
  activeUsername: Text,
  activeUserDisplayName: Text,
})

const Outlet = z.looseObject({ id: z.number(), name: z.string(), devices: z.array(OutletDevice).optional() })

const BusinessInfoRecord = z.looseObject({
  businessId: Text,
  hostName: Text,
  businessName: Text,
  isDemo: Flag,
  selectedOutletId: z.union([z.number(), z.string()]).nullable().optional(),
  requiresDeviceRegistration: Flag,
  allowsPasswordChanges: Flag,
  outlets: z.array(Outlet).optional(),
  device: z.looseObject({ id: Text, description: Text, pointOfSaleId: z.number().optional() }).optional(),
}) satisfies z.ZodType<BusinessInfo>

export const BusinessInfoReply = BusinessInfoRecord

// What the device database holds: a record of another shape counts as none.
export const StoredBusinessInfo = BusinessInfoRecord.nullable().catch(null)

const DeviceRecord = z.looseObject({ id: z.unknown().optional(), description: z.unknown().optional(), pointOfSaleId: z.unknown().optional() })

// The registered device, inside `data` or not; anything else saves nothing.
export const RegisteredDeviceReply = z
  .union([z.looseObject({ data: DeviceRecord }).transform((reply) => reply.data), DeviceRecord])
  .nullable()
  .catch(null)
