import { z } from 'zod'

const Text = z.string().optional().catch(undefined)

// The texts of a refused support request, whatever else its body holds.
export const SupportFailure = z
  .looseObject({ message: Text, detail: Text })
  .nullable()
  .catch(null)
  .transform((reply) => reply ?? {})

// A session reply is checked field by field by the caller.
export const SessionReply = z
  .looseObject({ accessToken: Text, businessId: Text, businessName: z.string().catch(''), expiresAt: Text })
  .nullable()
  .catch(null)

// A maintenance job as the service reports it.
export interface SupportJob {
  id: string
  operation: string
  status: 'queued' | 'running' | 'completed' | 'failed'
  message?: string
  environment?: string
  createdAt?: string
  startedAt?: string
}

// A job's outcome is known from the stream's final event, not from its fields:
// a field of another shape is read as blank, an unknown status as queued.
export const Job = z.looseObject({
  id: z.string().catch(''),
  operation: z.string().catch(''),
  status: z.enum(['queued', 'running', 'completed', 'failed']).catch('queued'),
  message: Text,
  environment: Text,
  createdAt: Text,
  startedAt: Text,
}) satisfies z.ZodType<SupportJob>

export const StreamedJob = Job
export const JobList = z.array(Job).catch([])

export const DatabaseInfoReply = z.looseObject({
  environment: Text,
  version: Text,
  currentVersion: Text,
  manifestHash: Text,
  scripts: z.array(z.looseObject({ version: z.string() })).catch([]),
  pendingScripts: z.array(z.string()).catch([]),
})

export const ScriptReply = z.looseObject({ name: Text, sha256: Text, content: Text, manifestHash: Text })
