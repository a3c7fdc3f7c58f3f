import { z } from 'zod'

// The staff a sale can be credited to.

export interface SalesAgent {
  id: number | string
  name: string
}

const Agent = z.looseObject({
  id: z.union([z.number(), z.string()]).optional(),
  Id: z.union([z.number(), z.string()]).optional(),
  name: z.string().optional(),
  Name: z.string().optional(),
  fullName: z.string().optional(),
  firstName: z.string().optional(),
  lastName: z.string().optional(),
})

// Entries without an id are left out; a name falls back to the person's parts.
export function readAgents(values: readonly unknown[]): SalesAgent[] {
  return values.flatMap((value) => {
    const parsed = Agent.safeParse(value)
    if (!parsed.success) return []
    const agent = parsed.data
    const id = agent.id ?? agent.Id
    if (id === undefined || id === '') return []
    const parts = [agent.firstName, agent.lastName].filter(Boolean).join(' ')
    return [{ id, name: agent.name ?? agent.Name ?? agent.fullName ?? (parts || `Agent ${String(id)}`) }]
  })
}
