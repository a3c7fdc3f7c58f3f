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

export const ConductService = {
  getLogCategories: () => getLogCategories(),
  saveLogCategory: (category: { id?: number | null; description: string }) => saveLogCategory(category.id, { description: category.description }),
  getStaffLogs: (filter: { staffId?: number | null } = {}) => getStaffLogs({ params: filter }),
  createStaffLog: (log: { staffId: number; categoryId: number; description: string; date: string }) => createStaffLog({ body: log }),
  getInfractions: () => getInfractions(),
  createInfraction: (body: NewInfraction) => createInfraction({ body }),
  notifyInfraction: (infractionId: number) => notifyInfraction({ params: infractionId, body: {} }),
  reviewInfraction: (infractionId: number) => reviewInfraction({ params: infractionId, body: {} }),
  resolveInfraction: (infractionId: number, remarks: string) => resolveInfraction({ params: infractionId, body: { remarks } }),
  getDriverJobs: () => getDriverJobs(),
  createDriveJob: (job: NewDriverJob) => createDriveJob({ body: job }),
  completeDriveJob: (jobId: number, completion: { endDate: string; odometerAfter: number }) => completeDriveJob({ params: jobId, body: completion }),
} as const
