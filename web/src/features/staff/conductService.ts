import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { listReply as listOf } from '../../shared/serviceCalls/listReply.ts'
import { HumanResourcesService as HR } from '../../shared/humanResources/humanResourcesService.ts'

// Staff logs, infractions and driver jobs: the conduct records kept per staff member.

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const id = z.coerce.number().catch(0)

const StaffLog = record({ id, date: words, staff: words, staffId: id, category: words, description: words, enteredBy: words })
export type StaffLog = z.output<typeof StaffLog>
const LogCategory = record({ id, description: words })
export type LogCategory = z.output<typeof LogCategory>
const Infraction = record({ id, date: words, staff: words, description: words, status: words, notified: z.boolean().catch(false) })
export type Infraction = z.output<typeof Infraction>
const DriverJob = record({
  id,
  driver: words,
  description: words,
  pickUp: words,
  destination: words,
  startDate: words,
  endDate: z.string().nullable().optional().catch(null).transform((value) => value ?? null),
  status: words,
  odometerBefore: z.coerce.number().catch(0),
})
export type DriverJob = z.output<typeof DriverJob>

export interface NewInfraction {
  staffId: number
  typeId: 0 | 1
  value: number
  description: string
  date: string
}
export interface NewDriverJob {
  driverId: number
  description: string
  pickUp: string
  destination: string
  distance: number
  estimatedMinutes: number
  stops: number
  numberOfCartons: number
  startDate: string
  odometerBefore: number
}

const read = <T extends z.ZodType>(schema: T, what: string) => async (reply: Promise<unknown>) => readReply(schema, await reply, what)

export const ConductService = {
  getLogCategories: () => read(listOf(LogCategory), 'Get Log Categories')(HR.get('staff-log-categories')),
  saveLogCategory: (category: { id?: number | null; description: string }) => HR.save('staff-log-categories', category.id, { description: category.description }),
  getStaffLogs: (filter: { staffId?: number | null } = {}) => read(listOf(StaffLog), 'Get Staff Logs')(HR.get('staff-logs', filter)),
  createStaffLog: (log: { staffId: number; categoryId: number; description: string; date: string }) => HR.post('staff-logs', log),
  getInfractions: () => read(listOf(Infraction), 'Get Infractions')(HR.get('infractions')),
  createInfraction: (infraction: NewInfraction) => HR.post('infractions', infraction),
  notifyInfraction: (infractionId: number) => HR.post(`infractions/${String(infractionId)}/notify`),
  reviewInfraction: (infractionId: number) => HR.post(`infractions/${String(infractionId)}/review`),
  resolveInfraction: (infractionId: number, remarks: string) => HR.post(`infractions/${String(infractionId)}/resolve`, { remarks }),
  getDriverJobs: () => read(listOf(DriverJob), 'Get Driver Jobs')(HR.get('driver-jobs')),
  createDriveJob: (job: NewDriverJob) => HR.post('driver-jobs', job),
  completeDriveJob: (jobId: number, completion: { endDate: string; odometerAfter: number }) => HR.post(`driver-jobs/${String(jobId)}/complete`, completion),
} as const
