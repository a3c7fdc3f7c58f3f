import { z } from 'zod'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { record } from '../../platform/api/memberNames.ts'
import { listReply as listOf } from '../../shared/serviceCalls/listReply.ts'
import { humanResourcesRead as read, humanResourcesSave, humanResourcesWrite as write, queryOf } from '../../shared/humanResources/humanResourcesService.ts'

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

const infraction = (action: string) => (infractionId: number): string => `infractions/${String(infractionId)}/${action}`

const getLogCategories = read('staff-log-categories', listOf(LogCategory))
const saveLogCategory = humanResourcesSave('staff-log-categories')
const getStaffLogs = read((filter: { staffId?: number | null }) => `staff-logs${queryOf(filter)}`, listOf(StaffLog))
const createStaffLog = write('POST', 'staff-logs', Acknowledged)
const getInfractions = read('infractions', listOf(Infraction))
const createInfraction = write('POST', 'infractions', Acknowledged)
const notifyInfraction = write('POST', infraction('notify'), Acknowledged)
const reviewInfraction = write('POST', infraction('review'), Acknowledged)
const resolveInfraction = write('POST', infraction('resolve'), Acknowledged)
const getDriverJobs = read('driver-jobs', listOf(DriverJob))
const createDriveJob = write('POST', 'driver-jobs', Acknowledged)
const completeDriveJob = write('POST', (jobId: number) => `driver-jobs/${String(jobId)}/complete`, Acknowledged)

// The writes as their endpoints declare them, for `useWrite`.
export const ConductWrites = { saveLogCategory, createStaffLog, createInfraction, notifyInfraction, reviewInfraction, resolveInfraction, createDriveJob, completeDriveJob } as const

export interface NewStaffLog {
  staffId: number
  categoryId: number
  description: string
  date: string
}

// The writes are sent only through the write road, which adds its key to the body.
export const ConductService = {
  getLogCategories: (signal?: AbortSignal) => getLogCategories({ signal }),
  saveLogCategory: (id: number | null, body: { description: string }, signal: AbortSignal) => saveLogCategory(id, body, signal),
  getStaffLogs: (filter: { staffId?: number | null } = {}, signal?: AbortSignal) => getStaffLogs({ params: filter, signal }),
  createStaffLog: (body: NewStaffLog, signal: AbortSignal) => createStaffLog({ body, signal }),
  getInfractions: (signal?: AbortSignal) => getInfractions({ signal }),
  createInfraction: (body: NewInfraction, signal: AbortSignal) => createInfraction({ body, signal }),
  notifyInfraction: (infractionId: number, body: object, signal: AbortSignal) => notifyInfraction({ params: infractionId, body, signal }),
  reviewInfraction: (infractionId: number, body: object, signal: AbortSignal) => reviewInfraction({ params: infractionId, body, signal }),
  resolveInfraction: (infractionId: number, body: { remarks: string }, signal: AbortSignal) => resolveInfraction({ params: infractionId, body, signal }),
  getDriverJobs: (signal?: AbortSignal) => getDriverJobs({ signal }),
  createDriveJob: (body: NewDriverJob, signal: AbortSignal) => createDriveJob({ body, signal }),
  completeDriveJob: (jobId: number, body: { endDate: string; odometerAfter: number }, signal: AbortSignal) => completeDriveJob({ params: jobId, body, signal }),
} as const
