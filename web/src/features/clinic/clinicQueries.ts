import { infiniteQueryOptions, queryOptions } from '@tanstack/react-query'
import { DeviceService } from '../../platform/storage/deviceService.ts'
import type { ClinicScope } from './clinicScope.ts'
import { ClinicService } from './clinicService.ts'
import { LaboratoryService, ReferencePage } from './laboratory/laboratoryService.ts'
import { clinicKeys } from './queryKeys.ts'

type Closed = '' | 'true' | 'false'

const pointOfSaleOf = (value: unknown): number | null => {
  const id = Number(value)
  return value !== null && value !== '' && Number.isSafeInteger(id) && id > 0 ? id : null
}

// The query options of the clinic's reads, each under the scope its view was opened in.
export const ClinicQueries = {
  // A search runs from its second letter.
  patients: (scope: ClinicScope, term: string, skip: number) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'patients', term, skip }), queryFn: ({ signal }) => ClinicService.searchPatients(scope, { search: term, skip }, signal), enabled: term.length >= 2 }),
  patientEncounters: (scope: ClinicScope, patientId: number, closed: Closed, skip: number) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what: 'patient-encounters', patient: patientId, closed, skip }),
      queryFn: ({ signal }) => ClinicService.getEncounters(scope, patientId, { closed, skip }, signal),
    }),
  appointments: (scope: ClinicScope, filter: { from: string; to: string; patientId: number | null; skip: number }) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'appointments', ...filter }), queryFn: ({ signal }) => ClinicService.getAppointments(scope, filter, signal) }),
  worklist: (scope: ClinicScope, day: string, skip: number) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'worklist', day, skip }), queryFn: ({ signal }) => ClinicService.getWorklist(scope, { day, closed: '', skip }, signal) }),
  notes: (scope: ClinicScope, patientId: number, consultationId: number | null, skip: number) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what: 'notes', patient: patientId, encounter: consultationId, skip }),
      queryFn: ({ signal }) => ClinicService.getNotes(scope, patientId, consultationId, { skip }, signal),
    }),
  clinicalItems: (scope: ClinicScope, patientId: number, consultationId: number | null, skip: number) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what: 'clinical-items', patient: patientId, encounter: consultationId, skip }),
      queryFn: ({ signal }) => ClinicService.getClinicalItems(scope, patientId, consultationId, { skip }, signal),
    }),
  clinicalCatalogue: (scope: ClinicScope, type: number, term: string, enabled: boolean) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what: 'clinical-catalogue', type, term }),
      queryFn: ({ signal }) => ClinicService.searchClinicalCatalogue(scope, { type, search: term }, signal),
      enabled,
    }),
  vitals: (scope: ClinicScope, encounterId: number, skip: number) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'vitals', encounter: encounterId, skip }), queryFn: ({ signal }) => ClinicService.getVitals(scope, encounterId, { skip }, signal) }),
  charges: (scope: ClinicScope, encounterId: number, skip: number) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'items', encounter: encounterId, skip }), queryFn: ({ signal }) => ClinicService.getItems(scope, encounterId, { skip }, signal) }),
  billingStores: (scope: ClinicScope) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'billing-stores' }), queryFn: ({ signal }) => ClinicService.getBillingStores(scope, signal) }),
  catalogue: (scope: ClinicScope, encounterId: number, storeId: string, term: string) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what: 'catalogue', encounterId, storeId, term }),
      queryFn: ({ signal }) => ClinicService.searchItems(scope, encounterId, { storeId: Number(storeId), search: term }, signal),
      enabled: storeId !== '' && term.length >= 2,
    }),
  doctors: (scope: ClinicScope, term: string, enabled: boolean) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'doctors', term }), queryFn: ({ signal }) => ClinicService.searchDoctors(scope, term, signal), enabled }),
  // This device's point of sale, null when it has none.
  pointOfSale: () => queryOptions({ queryKey: clinicKeys.detail('point-of-sale'), queryFn: async () => pointOfSaleOf(await DeviceService.getPointOfSaleId()) }),
}

// The query options of the laboratory's reads.
export const LaboratoryQueries = {
  references: (scope: ClinicScope, skip: number) =>
    queryOptions({ queryKey: clinicKeys.list({ scope, what: 'laboratory references', skip }), queryFn: ({ signal }) => LaboratoryService.getReferences(scope, skip, signal) }),
  // Every reference, a page at a time, for choosing among them.
  referencePages: (scope: ClinicScope) =>
    infiniteQueryOptions({
      queryKey: clinicKeys.list({ scope, what: 'laboratory references', take: ReferencePage }),
      queryFn: ({ pageParam, signal }) => LaboratoryService.getReferences(scope, pageParam, signal, ReferencePage),
      initialPageParam: 0,
      getNextPageParam: (last, all) => (last.length < ReferencePage ? undefined : all.length * ReferencePage),
    }),
  // The pending requests, or one customer's history.
  requests: (scope: ClinicScope, customerId: number | null, skip: number) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what: 'laboratory requests', customerId, skip }),
      queryFn: ({ signal }) => (customerId === null ? LaboratoryService.getPending(scope, skip, signal) : LaboratoryService.getHistory(scope, customerId, skip, signal)),
    }),
  // The tests offered, or the services one may be made of.
  tests: (scope: ClinicScope, what: string, adding: boolean, skip: number) =>
    queryOptions({
      queryKey: clinicKeys.list({ scope, what, skip }),
      queryFn: ({ signal }) => (adding ? LaboratoryService.getServiceOptions(scope, skip, signal) : LaboratoryService.getTests(scope, skip, signal)),
    }),
  result: (scope: ClinicScope, requestId: number) =>
    queryOptions({ queryKey: clinicKeys.detail({ scope, what: 'laboratory result', requestId }), queryFn: ({ signal }) => LaboratoryService.getResult(scope, requestId, signal) }),
}
