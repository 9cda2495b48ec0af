;;; emacs_ispell_test.el --- Emacs drives zelvorin as its ispell program  -*- lexical-binding: t -*-

;; Run as: emacs -Q --batch -l emacs_ispell_test.el ZELVORIN SAMPLE
;; with the configuration the README shows: ispell-program-name, one dictionary entry and
;; a personal dictionary. The choices a person would type are given as pending key
;; events, so that ispell's own command loop reads them.

(require 'ispell)
(require 'flyspell)
(require 'cl-lib)

(defvar zelvorin-test-failures 0)

(defun zelvorin-test-expect (what ok &optional detail)
  (if ok
      (message "ok: %s" what)
    (setq zelvorin-test-failures (1+ zelvorin-test-failures))
    (message "FAILED: %s%s" what (if detail (format " (%S)" detail) ""))))

(defun zelvorin-test-incorrect-words ()
  "The words flyspell marks as misspelt, in buffer order."
  (let (words)
    (dolist (overlay (overlays-in (point-min) (point-max)))
      (when (flyspell-overlay-p overlay)
        (push (cons (overlay-start overlay)
                    (buffer-substring-no-properties (overlay-start overlay)
                                                    (overlay-end overlay)))
              words)))
    (mapcar #'cdr (sort words (lambda (a b) (< (car a) (car b)))))))

(let* ((program (nth 0 command-line-args-left))
       (sample (nth 1 command-line-args-left))
       (home (make-temp-file "zelvorin-emacs" t))
       ;; Written as the README writes it: the tool expands ~ itself.
       (personal "~/georgian.pws")
       (text (with-temp-buffer
               (insert-file-contents sample)
               (buffer-string))))
  (setq command-line-args-left nil)
  ;; The tool's own files and Emacs' go to a home of the test's own.
  (setenv "HOME" home)
  (setenv "XDG_DATA_HOME" (expand-file-name "data" home))

  ;; The configuration of the README.
  (setq ispell-program-name program)
  (setq ispell-local-dictionary-alist
        '(("georgian" "[[:alpha:]]" "[^[:alpha:]]" "" nil nil nil utf-8)))
  (setq ispell-dictionary "georgian")
  (setq ispell-personal-dictionary personal)
  ;; Batch mode has no display: ispell's inverse-video highlighting for displays without
  ;; colours rewrites the word in place and loses its end there, so none is asked for.
  (setq ispell-highlight-p nil)

  ;; ispell shows its choices beside the buffer, so the buffer is the selected window's.
  (switch-to-buffer (get-buffer-create "georgian.txt"))
  (progn
    (text-mode)
    ;; More than flyspell-large-region characters, so that flyspell runs the checker once
    ;; with -l over the whole buffer; a word of nobody's, to add to the dictionary.
    (insert text text "ზზზაბი მთაზე ცხოვრობს.\n" text)
    (zelvorin-test-expect "the buffer is larger than flyspell's large region"
                          (> (buffer-size) flyspell-large-region) (buffer-size))

    (flyspell-mode 1)
    (flyspell-buffer)
    (zelvorin-test-expect "flyspell-buffer marks the misspelt words"
                          (equal (zelvorin-test-incorrect-words)
                                 '("ლამზი" "კომპიუტრი" "ლამზი" "კომპიუტრი" "ზზზაბი"
                                   "ლამზი" "კომპიუტრი"))
                          (zelvorin-test-incorrect-words))
    (flyspell-mode -1)

    ;; ispell-word on a misspelt word: the first suggestion (key 0) replaces it.
    (goto-char (point-min))
    (search-forward "ლამზი")
    (backward-char 2)
    (setq unread-command-events (list ?0))
    (ispell-word)
    (zelvorin-test-expect "ispell-word replaces the word by the first suggestion"
                          (save-excursion
                            (goto-char (point-min))
                            (and (search-forward "ძალიან ლამაზი და" nil t) t)))
    ;; On a correct word it answers that the word is correct and asks nothing.
    (goto-char (point-min))
    (search-forward "თბილისი")
    (let ((answer (ispell-word)))
      (zelvorin-test-expect "ispell-word finds a correct word correct" (not (consp answer))
                            answer))

    ;; ispell-buffer goes through the rest: the first suggestion for each misspelling,
    ;; and the unknown word into the personal dictionary (i), saved when asked (batch
    ;; mode reads the answer to a question from standard input, so it is given here).
    (goto-char (point-min))
    (setq unread-command-events (append "000i00" nil))
    (let (questions)
      (cl-letf (((symbol-function 'y-or-n-p)
                 (lambda (prompt) (push prompt questions) t)))
        (ispell-buffer))
      (zelvorin-test-expect "ispell-buffer asks to save the personal dictionary"
                            (equal questions '("Personal dictionary modified.  Save? "))
                            questions))
    (zelvorin-test-expect "ispell-buffer corrects every misspelling"
                          (and (not (string-match-p "ლამზი\\|კომპიუტრი" (buffer-string)))
                               (string-match-p "კომპიუტერი მაგიდაზე" (buffer-string))))
    (zelvorin-test-expect "every key was read" (null unread-command-events)
                          unread-command-events)
    (zelvorin-test-expect "the personal dictionary holds the word, in UTF-8"
                          (and (file-exists-p personal)
                               (equal (with-temp-buffer
                                        (insert-file-contents personal)
                                        (buffer-string))
                                      "ზზზაბი\n"))
                          (and (file-exists-p personal)
                               (with-temp-buffer
                                 (insert-file-contents personal)
                                 (buffer-string))))
    (ispell-kill-ispell t)

    ;; A new check, by a new process, knows the word from the personal dictionary.
    (flyspell-mode 1)
    (flyspell-buffer)
    (zelvorin-test-expect "flyspell-buffer finds nothing after the corrections"
                          (null (zelvorin-test-incorrect-words))
                          (zelvorin-test-incorrect-words))
    (flyspell-mode -1)
    (ispell-kill-ispell t))

  ;; A LaTeX buffer that asks for TeX parsing: Emacs sends + and ~tex, which have no
  ;; answer, and the words of the text are checked after them.
  (switch-to-buffer (get-buffer-create "georgian.tex"))
  (latex-mode)
  (insert "\\section{ქართული ენა}\n\\label{ლამზი} ქართული ენა ძალიან ლამზი და ძველი ენაა.\n"
          "% Local IspellParsing: latex-mode\n")
  (goto-char (point-min))
  (setq unread-command-events (list ?0))
  (ispell-buffer)
  (zelvorin-test-expect "ispell-buffer in TeX mode corrects the text, not the label"
                        (string-match-p "\\\\label{ლამზი} ქართული ენა ძალიან ლამაზი და"
                                        (buffer-string))
                        (buffer-string))
  (zelvorin-test-expect "every key was read in TeX mode" (null unread-command-events)
                        unread-command-events)
  (ispell-kill-ispell t)
  (delete-directory home t))

(message "%d failed" zelvorin-test-failures)
(kill-emacs (if (= zelvorin-test-failures 0) 0 1))
