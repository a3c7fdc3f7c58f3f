import { queryOptions, useQuery } from '@tanstack/react-query'
import { thisDeviceKeys } from '../../../platform/storage/deviceKeys.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { getReceiptPrintData } from '../../../shared/printing/receipts/receiptCalls.ts'
import type { ReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { mapReceiptPrintData } from '../../../shared/printing/receipts/receiptPrintData.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { renderSaleReceipt } from '../../../shared/printing/receipts/saleReceipt.ts'
import { placeOfPosting } from '../../../shared/transactorAccounts/placeOfPosting.ts'
import { TransactorAccountService } from '../../../shared/transactorAccounts/index.ts'
import { HotelQueries } from '../hotelQueries.ts'
import { HotelService } from '../hotelService.ts'
import { hotelKeys } from '../queryKeys.ts'

// What the front desk reads on entry.

export const guestKeys = hotelKeys.list('guests')

export const useGuests = () => useQuery({ queryKey: guestKeys, queryFn: ({ signal }) => HotelService.getGuests(signal), retry: false })

export const useProperty = () => useQuery(HotelQueries.property())

export const useBookings = () => useQuery({ queryKey: hotelKeys.list('bookings'), queryFn: ({ signal }) => HotelService.getBookings(signal), retry: false })

export const useReservations = (skip: number) =>
  useQuery({ queryKey: hotelKeys.list({ reservations: skip }), queryFn: ({ signal }) => HotelService.getReservations(skip, signal), retry: false })

// This device's point of sale, 0 when it has none.
export const usePointOfSale = () =>
  useQuery({
    queryKey: thisDeviceKeys.detail('pointOfSale'),
    queryFn: async () => {
      const id = Number(await DeviceService.getPointOfSaleId())
      return Number.isSafeInteger(id) && id > 0 ? id : 0
    },
  })

const PreviewOperationId = 'reservation-receipt-preview'

// The query options of what the front desk reads for one record.
export const FrontDeskQueries = {
  reservedRoom: (reservedRoomId: number, reservationId: number) =>
    queryOptions({ queryKey: hotelKeys.detail({ reservedRoom: reservedRoomId }), queryFn: ({ signal }) => HotelService.getReservedRoom(reservedRoomId, reservationId, signal), retry: false }),
  // The allocated guest's stored profile and the identification types to choose from.
  guestIdentification: (guestId: number) =>
    queryOptions({
      queryKey: hotelKeys.detail({ guestProfile: guestId }),
      queryFn: async () => {
        const [options, profile] = await Promise.all([TransactorAccountService.getProfileOptions(), TransactorAccountService.getExtensionProfile(guestId, 'guest')])
        return { idTypes: options.idTypes, profile }
      },
      retry: false,
      gcTime: 0,
    }),
  // A reservation's receipt as the service keeps it, made into the document that prints; null while it has none.
  receipt: (receiptNo: string, format: ReceiptFormat) =>
    queryOptions({
      queryKey: hotelKeys.detail({ receipt: receiptNo, format }),
      queryFn: async ({ signal }) => {
        const printData = await getReceiptPrintData(receiptNo, signal)
        if (printData === null) return null
        const data = mapReceiptPrintData(printData)
        const prepared = await ReceiptService.prepareReceiptDocument(data, format, renderSaleReceipt, PreviewOperationId)
        return { data, html: prepared.html }
      },
      retry: false,
      gcTime: 0,
    }),
  placeOfPosting: () => queryOptions({ queryKey: thisDeviceKeys.detail('placeOfPosting'), queryFn: placeOfPosting }),
}
