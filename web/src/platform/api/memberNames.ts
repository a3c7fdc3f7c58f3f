import { z } from 'zod'

// Records of the business service may come with camelCase or PascalCase
// member names; the camelCase one wins.

function camelMembers(value: unknown): unknown {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return value
  const record = value as Record<string, unknown>
  const copy: Record<string, unknown> = { ...record }
  for (const [key, member] of Object.entries(record)) {
    const camel = key.charAt(0).toLowerCase() + key.slice(1)
    if (camel !== key && copy[camel] === undefined) copy[camel] = member
  }
  return copy
}

export const record = <Shape extends z.ZodRawShape>(shape: Shape) => z.preprocess(camelMembers, z.looseObject(shape))
// The named members only.
export const members = <Shape extends z.ZodRawShape>(shape: Shape) => z.preprocess(camelMembers, z.object(shape))
