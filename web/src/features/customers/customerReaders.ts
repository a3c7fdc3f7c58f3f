import { z } from 'zod'
import type { Customer } from './customerRecord.ts'

// The created customer, under `value` or `data`; the record's fields are read
// one by one as it is built.
export const CreatedCustomerReply = z
  .looseObject({ value: z.record(z.string(), z.unknown().optional()).optional(), data: z.record(z.string(), z.unknown().optional()).optional() })
  .nullable()
  .transform((reply) => reply?.value ?? reply?.data ?? {})

export const CreateFailureReply = z
  .looseObject({ errors: z.unknown().optional(), error: z.unknown().optional() })
  .nullable()
  .catch(null)
  .transform((reply) => reply ?? {})

// The device's customer rows were written from parsed customers.
export const StoredCustomers = z.array(z.looseObject({ id: z.union([z.string(), z.number()]) })).transform((rows) => rows as Customer[])
