import { useQueryClient } from '@tanstack/react-query'
import { useRef, useState } from 'react'
import { ApiError } from '../../../platform/api/apiError.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { HotelService } from '../hotelService.ts'
import { guestKeys } from './frontDeskQueries.ts'
import type { Availability, Quote } from './frontDeskReaders.ts'
import { generations } from './generations.ts'

// The stay being looked at: guest, date and nights, the rooms chosen, and the
// service's availability and quote for them. Any change discards the earlier
// answers, and an answer to an earlier form is dropped when it arrives.

export interface StayCriteria {
  guestId: number | null
  checkInDate: string
  nights: string
}

export type Answer<T> = { status: 'none' } | { status: 'loading' } | { status: 'ready'; data: T } | { status: 'failed'; text: string }

const DateText = /^\d{4}-\d{2}-\d{2}$/

export function nightsOf(text: string): number | null {
  return /^\d+$/.test(text.trim()) && Number(text) > 0 && Number.isSafeInteger(Number(text)) ? Number(text) : null
}

export const criteriaComplete = (criteria: StayCriteria): boolean =>
  criteria.guestId !== null && DateText.test(criteria.checkInDate) && nightsOf(criteria.nights) !== null

export interface PreviewTexts {
  availability: string
  quote: string
  // Added to a failed quote, which also clears availability.
  quoteAfter: string
}

const refusedAccess = (error: unknown): boolean => error instanceof ApiError && (error.status === 401 || error.status === 403)

export function useStayPreview(texts: PreviewTexts, initial: StayCriteria) {
  const client = useQueryClient()
  const form = useRef(generations()).current
  const [criteria, setCriteriaState] = useState(initial)
  const [roomIds, setRoomIds] = useState<number[]>([])
  const [availability, setAvailability] = useState<Answer<Availability>>({ status: 'none' })
  const [quote, setQuote] = useState<Answer<Quote>>({ status: 'none' })

  const refused = (): void => {
    client.removeQueries({ queryKey: guestKeys })
    void client.invalidateQueries({ queryKey: guestKeys })
    setRoomIds([])
  }

  const setCriteria = (change: Partial<StayCriteria>): void => {
    form.advance()
    setCriteriaState((before) => ({ ...before, ...change }))
    setRoomIds([])
    setAvailability({ status: 'none' })
    setQuote({ status: 'none' })
  }

  const toggleRoom = (id: number): void => {
    form.advance()
    setRoomIds((before) => (before.includes(id) ? before.filter((room) => room !== id) : [...before, id]))
    setQuote({ status: 'none' })
  }

  const checkAvailability = async (): Promise<Availability | null> => {
    const nights = nightsOf(criteria.nights)
    if (criteria.guestId === null || nights === null || !DateText.test(criteria.checkInDate)) return null
    const generation = form.advance()
    setRoomIds([])
    setQuote({ status: 'none' })
    setAvailability({ status: 'loading' })
    try {
      const data = await HotelService.getAvailability(criteria.checkInDate, nights, criteria.guestId)
      if (!form.isCurrent(generation)) return null
      setAvailability({ status: 'ready', data })
      return data
    } catch (error) {
      if (!form.isCurrent(generation)) return null
      if (refusedAccess(error)) refused()
      setAvailability({ status: 'failed', text: describeError(error, texts.availability) })
      return null
    }
  }

  const prepareQuote = async (): Promise<Quote | null> => {
    const nights = nightsOf(criteria.nights)
    if (criteria.guestId === null || nights === null || roomIds.length === 0) return null
    const generation = form.current()
    setQuote({ status: 'loading' })
    try {
      const data = await HotelService.getQuote({ checkInDate: criteria.checkInDate, nights, customerId: criteria.guestId, roomIds })
      if (!form.isCurrent(generation)) return null
      setQuote({ status: 'ready', data })
      return data
    } catch (error) {
      if (!form.isCurrent(generation)) return null
      if (refusedAccess(error)) refused()
      setAvailability({ status: 'none' })
      setRoomIds([])
      setQuote({ status: 'failed', text: `${describeError(error, texts.quote)}${texts.quoteAfter}` })
      return null
    }
  }

  return { criteria, setCriteria, roomIds, toggleRoom, availability, quote, checkAvailability, prepareQuote }
}

export type StayPreview = ReturnType<typeof useStayPreview>
